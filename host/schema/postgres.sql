-- Host programs, views and session state of the development database on PostgreSQL, beside
-- the tables of korva.schema. Program names follow db::PostgresDialect: schema + "." + the
-- rest of the qualified name with dots as underscores (KORVA.PKG_KORVA.SET_EMPRESA is
-- korva.pkg_korva_set_empresa). Statements are separated by lines holding only "/".

-- Session language, number and date settings: day before month for ambiguous date input.
CREATE FUNCTION korva.set_nls_parameters() RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('datestyle', 'ISO, DMY', false);
END $$
/
CREATE FUNCTION korva.pkg_korva_set_empresa(p_empresa numeric) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('korva.empresa', COALESCE(p_empresa::bigint::text, ''), false);
END $$
/
CREATE FUNCTION korva.pkg_korva_get_empresa() RETURNS integer LANGUAGE sql STABLE AS $$
  SELECT NULLIF(current_setting('korva.empresa', true), '')::integer
$$
/
-- 1 when the session user may work with the company: it has a row for the company, or no
-- row at all (a user without restrictions).
CREATE FUNCTION korva.permissao_empresa(p_empresa numeric) RETURNS integer LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM korva.permissao_usuario_empresa
                               WHERE UPPER(usuario) = UPPER(SESSION_USER::text))
                OR EXISTS (SELECT 1 FROM korva.permissao_usuario_empresa
                           WHERE UPPER(usuario) = UPPER(SESSION_USER::text)
                             AND codigo_empresa = p_empresa)
              THEN 1 ELSE 0 END
$$
/
-- The digits 0 to 9 of the text, in order; null when there are none.
CREATE FUNCTION korva.so_numero(p_texto text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT NULLIF(regexp_replace(p_texto, '[^0-9]', '', 'g'), '')
$$
/
-- The entity's main telephone (of the type, when one is given) as "(DDD) NUMBER".
CREATE FUNCTION korva_ven.pkg_entidade_telefone_entidade(p_id_entidade numeric, p_tipo_telefone text)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN COALESCE(t.ddd, '') = '' THEN t.numero
              ELSE '(' || t.ddd || ') ' || t.numero END
    FROM korva_ven.telefone_entidade t
   WHERE t.id_entidade = p_id_entidade::bigint
     AND (p_tipo_telefone IS NULL OR t.tipo_telefone = p_tipo_telefone)
   ORDER BY t.principal DESC, t.id_telefone_entidade
   LIMIT 1
$$
/
-- Numbers the manifest's orders 1..n in their present loading order (an order's own, else the
-- one its latest returned route gave it; orders without one last, by order number).
CREATE FUNCTION korva_ven.pkg_romaneio_ajusta_sequencia_pedidos(p_sequencial_romaneio numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE korva_ven.pedido p SET ordem_carregamento = n.ordem
    FROM (SELECT x.sequencial_pedido,
                 row_number() OVER (ORDER BY x.atual IS NULL, x.atual, x.sequencial_pedido) ordem
            FROM (SELECT q.sequencial_pedido,
                         COALESCE(q.ordem_carregamento,
                                  (SELECT r.ordem_carregamento
                                     FROM korva_ven.retorno_roteirizador_pedido r
                                    WHERE r.sequencial_pedido = q.sequencial_pedido
                                    ORDER BY r.id_retorno_roteirizador_pedido DESC LIMIT 1)) atual
                    FROM korva_ven.pedido q
                   WHERE q.sequencial_romaneio = p_sequencial_romaneio::bigint) x) n
   WHERE p.sequencial_pedido = n.sequencial_pedido;
END $$
/
-- Undoes a returned route, all or nothing: the record's own manifests (those that carry its id),
-- each with its orders freed, its stored inconsistencies and its expense postings, then the
-- record's order rows and the record. Refused, with the reasons written into INCONSISTENCIAS of
-- the record, when one of its manifests is in use: expedited, with an outgoing invoice not
-- cancelled, or with a trip in monitoring (states 1 and 2; a Ravex trip; a Trafegus trip not
-- cancelled; a Pathfind trip released, state 3 without a Trafegus trip).
CREATE FUNCTION korva_ven.pkg_romaneio_desfazer_roteirizados(p_id_retorno_roteirizador numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_id bigint := p_id_retorno_roteirizador::bigint;
  v_romaneios bigint[];
  v_motivos text;
BEGIN
  -- A manifest made before manifests carried their record's number is the record's when one of
  -- the record's orders is on it.
  SELECT COALESCE(array_agg(ro.sequencial_romaneio ORDER BY ro.sequencial_romaneio), '{}')
    INTO v_romaneios
    FROM korva_ven.romaneio ro
   WHERE ro.id_retorno_roteirizador = v_id
      OR (ro.id_retorno_roteirizador IS NULL
          AND ro.sequencial_romaneio IN (SELECT p.sequencial_romaneio
                                           FROM korva_ven.retorno_roteirizador_pedido r
                                           JOIN korva_ven.pedido p
                                             ON p.sequencial_pedido = r.sequencial_pedido
                                          WHERE r.id_retorno_roteirizador = v_id));

  -- Each use with the manifests in it ("romaneio já expedido (10, 12)"); a use without any
  -- gives null, which concat_ws leaves out.
  SELECT concat_ws('; ',
           'romaneio já expedido (' || string_agg(ro.sequencial_romaneio::text, ', '
             ORDER BY ro.sequencial_romaneio) FILTER (WHERE ro.expedido = 1) || ')',
           'romaneio com nota fiscal de saída ativa (' || string_agg(ro.sequencial_romaneio::text, ', '
             ORDER BY ro.sequencial_romaneio) FILTER (WHERE EXISTS (
               SELECT 1 FROM korva_mat.nota_saida n
                WHERE n.sequencial_romaneio = ro.sequencial_romaneio
                  AND COALESCE(n.situacao, 'A') <> 'C')) || ')',
           'romaneio em monitoramento de viagem (' || string_agg(ro.sequencial_romaneio::text, ', '
             ORDER BY ro.sequencial_romaneio) FILTER (WHERE
               COALESCE(ro.status_monitoramento, 0) IN (1, 2)
               OR COALESCE(ro.id_viagem_monitoramento, '') <> ''
               OR (ro.id_viagem_trafegus IS NOT NULL AND COALESCE(ro.status_monitoramento, 0) <> 3)
               OR (ro.id_viagem_trafegus IS NULL AND ro.status_monitoramento = 3)) || ')')
    INTO v_motivos
    FROM korva_ven.romaneio ro
   WHERE ro.sequencial_romaneio = ANY (v_romaneios);
  IF v_motivos <> '' THEN
    UPDATE korva_ven.retorno_roteirizador
       SET inconsistencias = 'Rota não pode ser desfeita: ' || v_motivos || '.'
     WHERE id_retorno_roteirizador = v_id;
    RETURN;
  END IF;

  UPDATE korva_ven.pedido
     SET sequencial_romaneio = NULL, ordem_carregamento = NULL,
         usuario_inclusao_romaneio = NULL, data_inclusao_romaneio = NULL,
         rota_monitoramento_id = NULL, rota_monitoramento_codigo = NULL,
         rota_monitoramento_poi = NULL
   WHERE sequencial_romaneio = ANY (v_romaneios);
  DELETE FROM korva_ven.retorno_roteirizador_inconsis WHERE sequencial_romaneio = ANY (v_romaneios);
  DELETE FROM korva_fro.item_lancamento_despesa
   WHERE sequencial_controle IN (SELECT l.sequencial_controle FROM korva_fro.lancamento_despesa l
                                  WHERE l.sequencial_romaneio = ANY (v_romaneios));
  DELETE FROM korva_fro.lancamento_despesa WHERE sequencial_romaneio = ANY (v_romaneios);
  DELETE FROM korva_ven.romaneio WHERE sequencial_romaneio = ANY (v_romaneios);
  DELETE FROM korva_ven.retorno_roteirizador_pedido WHERE id_retorno_roteirizador = v_id;
  DELETE FROM korva_ven.retorno_roteirizador WHERE id_retorno_roteirizador = v_id;
END $$
/
-- A sentence for the user: the first rule of KORVA.MENSAGEM_ERRO whose pattern the text
-- matches, else the text itself.
CREATE FUNCTION korva.pkg_erro_mensagem_erro(p_mensagem text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT m.mensagem FROM korva.mensagem_erro m
                    WHERE UPPER(p_mensagem) LIKE UPPER(m.padrao)
                    ORDER BY m.ordem LIMIT 1), p_mensagem)
$$
/
CREATE FUNCTION korva_fis.pkg_inconsistencia_contabil_grava_inconsistencia() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO korva_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM korva_fis.inconsistencia_contabil_pendente ORDER BY data;
END $$
/
CREATE FUNCTION korva_fis.pkg_inconsistencia_contabil_zera_inconsistencia() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM korva_fis.inconsistencia_contabil_pendente;
END $$
/
-- Key lists: the session is the backend (its process id and the moment it first asked, kept
-- for the backend's life, so a later backend with the same process id is another session; the
-- statistics views would hide the start time from a role without the right to read them). The
-- view is updatable: inserted rows get the session by default and a delete reaches only the
-- session's own rows.
CREATE FUNCTION korva.sessao_clausula_in() RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_sessao text := current_setting('korva.sessao', true);
BEGIN
  IF v_sessao IS NULL OR v_sessao = '' THEN
    v_sessao := pg_backend_pid() || '-' || extract(epoch FROM clock_timestamp())::text;
    PERFORM set_config('korva.sessao', v_sessao, false);
  END IF;
  RETURN v_sessao;
END $$
/
ALTER TABLE korva.clausula_in_dados ALTER COLUMN sessao SET DEFAULT korva.sessao_clausula_in()
/
CREATE VIEW korva.clausula_in AS
SELECT id, chave, numero, data, caracter FROM korva.clausula_in_dados
 WHERE sessao = korva.sessao_clausula_in()
/
-- Rows of ended sessions: a session whose process is no longer among the server's backends has
-- ended. Every clear of a key list removes them too (rows that another session is removing at
-- that moment are left to it). A later backend with the same process id keeps them until it
-- ends in turn; they are never its own (the key holds the moment the session first asked).
CREATE FUNCTION korva.clausula_in_remove_encerradas() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF pg_trigger_depth() = 1 THEN
    PERFORM pg_stat_clear_snapshot();
    DELETE FROM korva.clausula_in_dados WHERE id IN (
      SELECT d.id FROM korva.clausula_in_dados d
       WHERE NOT EXISTS (SELECT 1 FROM pg_stat_activity a
                          WHERE a.pid::text = split_part(d.sessao, '-', 1))
         FOR UPDATE SKIP LOCKED);
  END IF;
  RETURN NULL;
END $$
/
CREATE TRIGGER clausula_in_encerradas AFTER DELETE ON korva.clausula_in_dados
FOR EACH STATEMENT EXECUTE FUNCTION korva.clausula_in_remove_encerradas()
/
-- Session handover: the rows of the own backend session, like the key lists.
ALTER TABLE korva.korva_session_dados ALTER COLUMN sessao SET DEFAULT korva.sessao_clausula_in()
/
CREATE VIEW korva.korva_session AS
SELECT id, name, c_value, n_value FROM korva.korva_session_dados
 WHERE sessao = korva.sessao_clausula_in()
/
-- Vehicles with their fleet number as FROTA (same columns as on SQLite).
CREATE VIEW korva_fro.v_equipamento AS
SELECT codigo_equipamento, numero_placa, uf_placa, numero_frota AS frota, ativo_inativo, id_bem,
       codigo_modelo, codigo_denominacao, codigo_proprietario, codigo_tipo_frota, tipo_rodado, tara,
       capacidade_carga, capacidade_m3, id_integracao_ravex, id_integracao_trafegus
  FROM korva_fro.equipamento
/
-- Description of a vehicle: its denomination (else its model) and its plate.
CREATE FUNCTION korva_fro.descricao_equipamento(p_codigo_equipamento numeric) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT TRIM(COALESCE(d.descricao, m.descricao, '') || ' ' || COALESCE(e.numero_placa, ''))
    FROM korva_fro.equipamento e
    LEFT JOIN korva_fro.denominacao d ON d.codigo_denominacao = e.codigo_denominacao
    LEFT JOIN korva_fro.modelo m ON m.codigo_modelo = e.codigo_modelo
   WHERE e.codigo_equipamento = p_codigo_equipamento::bigint
$$
/
