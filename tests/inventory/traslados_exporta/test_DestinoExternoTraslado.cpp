// Which external database a transfer's lines go to, from their target
// warehouses alone: one database for every line or none, never a mix.
#include <gtest/gtest.h>

#include "traslados/DestinoExternoTraslado.h"

namespace {

// Builds the warehouse table the resolver reads, keyed by the code in upper case so that a target
// written "sur1" can still find SUR1. Tipo 1 marks an external warehouse. Three of those are each
// incomplete in one way: HUERFANO has no database, SINDESTINO no warehouse there and SININV no
// inventory there.
DestinoExternoTraslado::Depositos depositos() {
  DestinoExternoTraslado::Depositos d;
  const auto poner = [&](const char* codigo, qint32 tipo, const char* base, const char* externo, const char* inv) {
    DestinoExternoTraslado::Deposito x;
    x.idDeposito = QString::fromLatin1(codigo);
    x.Tipo = tipo;
    x.idDBExterna = QString::fromLatin1(base);
    x.DepositoExterno = QString::fromLatin1(externo);
    x.InvExterna = QString::fromLatin1(inv);
    d.insert(x.idDeposito.toUpper(), x);
  };
  poner("TIENDA", 0, "", "", "");
  poner("DEF", 0, "SUR", "X", "Y");  // a local warehouse keeps its leftovers
  poner("SUR1", 1, "SUR", "RECEPCION", "INV2");
  // The database is written "sur" here and "SUR" in SUR1, so the two warehouses count as one
  // database only if codes are compared without regard to case. The refusal text quotes this
  // spelling: "renglón 1 va a sur".
  poner("SUR2", 1, "sur", "PATIO", "INV2");
  poner("NORTE1", 1, "NORTE", "ALMACEN", "INV3");
  poner("HUERFANO", 1, "", "RECEPCION", "INV2");
  poner("SINDESTINO", 1, "SUR", "", "INV2");
  poner("SININV", 1, "SUR", "RECEPCION", "");
  return d;
}

// renglon counts from 1 and names the line at which the transfer is refused, 0 when it is
// accepted. TIENDA, DEF, NORTE1, TIENDA gives 3, the first line that does not agree with those
// before it.
TEST(DestinoExternoTraslado, UnaSolaBaseONingunaParaTodosLosRenglones) {
  const struct {
    const char* caso;
    QStringList destinos;
    bool aceptado;
    const char* base;
    qint32 renglon;
    const char* motivo;
  } casos[] = {
      {"no lines", {}, true, "", 0, ""},
      {"local targets", {"TIENDA", "DEF"}, true, "", 0, ""},
      {"an unknown warehouse is a local one", {"TIENDA", "OTRO"}, true, "", 0, ""},
      {"one external target", {"SUR1"}, true, "SUR", 0, ""},
      {"two warehouses of one database, codes in any case", {"sur1", "SUR2", "Sur1"}, true, "SUR", 0, ""},
      {"external first, then local", {"SUR1", "SUR2", "TIENDA"}, false, "", 3, "a la vez"},
      {"local first, then external", {"TIENDA", "SUR1"}, false, "", 2, "a la vez"},
      {"one external line among local ones", {"TIENDA", "DEF", "NORTE1", "TIENDA"}, false, "", 3, "a la vez"},
      {"two databases", {"SUR1", "NORTE1"}, false, "", 2, "dos bases de datos externas"},
      {"two databases past the first line", {"SUR2", "SUR1", "NORTE1"}, false, "", 3, "renglón 1 va a sur"},
      {"an external warehouse without its database", {"HUERFANO"}, false, "", 1, "no indica cuál"},
      {"an external warehouse without its warehouse there", {"SUR1", "SINDESTINO"}, false, "", 2,
       "no indica su depósito y su inventario"},
      {"an external warehouse without its inventory there", {"SININV"}, false, "", 1,
       "no indica su depósito y su inventario"},
  };
  const DestinoExternoTraslado::Depositos d = depositos();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const DestinoExternoTraslado::Resultado r = DestinoExternoTraslado::DBExternaDeLineas(c.destinos, d);
    EXPECT_EQ(r.Aceptado, c.aceptado);
    // Compared in upper case because the spelling returned may be that of either row. A refusal is
    // judged by its line and reason alone.
    if (c.aceptado) EXPECT_EQ(r.DBExterna.toUpper(), QString::fromLatin1(c.base));
    EXPECT_EQ(r.Renglon, c.renglon);
    // An empty motivo is contained in any text, so for accepted cases this proves nothing; the
    // check that Motivo is empty exactly when accepted covers them.
    EXPECT_TRUE(r.Motivo.contains(QString::fromUtf8(c.motivo))) << r.Motivo.toStdString();
    EXPECT_EQ(r.Motivo.isEmpty(), c.aceptado);
  }
}

}  // namespace
