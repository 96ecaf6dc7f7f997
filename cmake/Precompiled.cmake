# Precompiled headers: the Qt, standard and library headers most sources include, parsed once per
# target instead of once per source. Three sets, each a superset of the one before: the core
# (QtCore, QtSql, QtNetwork), the windows (QtGui, QtWidgets) and the tests (GoogleTest,
# QtTest).
# A target that compiles with the same flags as another reuses that one's header
# (korva_reuse_precompiled), so the tests' programs share one.

set(KORVA_PCH_CORE
  <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <stdexcept> <string>
  <utility> <vector>
  <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash>
  <QList> <QLocale> <QRegularExpression> <QSet> <QString> <QStringList> <QTextStream> <QUrl>
  <QVariant> <QVector> <QSqlDatabase> <QSqlError> <QSqlQuery>)

set(KORVA_PCH_WINDOWS ${KORVA_PCH_CORE}
  <QAction> <QApplication> <QColor> <QComboBox> <QDateEdit> <QDialog> <QHBoxLayout>
  <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QPainter> <QPlainTextEdit> <QProgressBar>
  <QTabWidget> <QToolButton> <QTreeView> <QVBoxLayout> <QWidget>)

set(KORVA_PCH_TESTS ${KORVA_PCH_WINDOWS}
  <gtest/gtest.h> <gmock/gmock.h> <QTest> <QTemporaryDir> <QTemporaryFile> <QProcess>
  <QJsonArray> <QJsonDocument> <QJsonObject>)

option(KORVA_PCH "Compile with precompiled headers" ON)
if(KORVA_PCH)
  # A precompiled header the compiler cannot use is a warning, so a build with warnings as errors
  # stops instead of silently parsing everything again.
  add_compile_options(-Winvalid-pch)
  # clang records the header's time in it; without the time, ccache can reuse what it compiled.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()

# korva_precompile(TARGET SET): TARGET's sources start from the precompiled SET (CORE, WINDOWS
# or TESTS).
function(korva_precompile target set)
  if(KORVA_PCH)
    target_precompile_headers(${target} PRIVATE ${KORVA_PCH_${set}})
  endif()
endfunction()

# korva_reuse_precompiled(TARGET FROM): TARGET's sources use FROM's precompiled header.
function(korva_reuse_precompiled target from)
  if(KORVA_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()
