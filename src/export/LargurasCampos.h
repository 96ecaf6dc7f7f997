#pragma once

// The widths of the fields the planners receive names and addresses in: a longer value is cut
// by the writer. The writers and the check before an export read them from here.
namespace exportacao::largura {

// The Pathfind and Roadnet client file (the query already cuts some of them to these widths)
// and the order part of the Pathfind order file.
inline constexpr int kRazaoSocialCliente = 30;
inline constexpr int kEnderecoCliente = 50; // the address, "," and the number
inline constexpr int kMunicipioCliente = 30;
inline constexpr int kBairroCliente = 30;
inline constexpr int kEstadoCliente = 20;
inline constexpr int kNomeRepresentante = 40;

// The generic router's client file.
inline constexpr int kNomeGenerico = 60;
inline constexpr int kEnderecoGenerico = 50;
inline constexpr int kCidadeGenerico = 30;
inline constexpr int kEstadoGenerico = 20;

// The Visilog workbooks (order and client entries).
inline constexpr int kNomeVisilog = 50;
inline constexpr int kEnderecoVisilog = 50;
inline constexpr int kBairroVisilog = 30;
inline constexpr int kCidadeVisilog = 30;

} // namespace exportacao::largura
