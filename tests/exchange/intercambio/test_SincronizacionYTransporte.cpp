// The catalogue of the tables an answer may bring: the keys and kinds of
// each table in any case, and the lists left alone for any other table.
#include <gtest/gtest.h>

#include "intercambio/SincronizacionYTransporte.h"

namespace {

// Looks up tables in the catalogue through ClavesTabla and compares the two lists it fills, key
// columns and their kinds. Both lists run in parallel: the kind at a position belongs to the key
// at the same position, so for permisos the 1 belongs to Permiso. A known table replaces the
// caller's lists and returns true; an unknown one returns false and leaves them untouched.
TEST(SincronizacionYTransporte, LasClavesDeCadaTablaEnCualquierMayuscula) {
  const struct {
    const char* tabla;
    QStringList claves;
    QList<qint32> tipos;
  } casos[] = {
      {"Precios", {"Inv", "idItem", "idLista", "idUnidad", "ItemCapaCodigo"}, {0, 0, 0, 0, 0}},
      {"PRECIOS", {"Inv", "idItem", "idLista", "idUnidad", "ItemCapaCodigo"}, {0, 0, 0, 0, 0}},
      {"precios", {"Inv", "idItem", "idLista", "idUnidad", "ItemCapaCodigo"}, {0, 0, 0, 0, 0}},
      {"ItemsUnidadesInvCapas", {"Inv", "idItem", "idUnidad", "ItemCapaCodigo"}, {0, 0, 0, 0}},
      {"ItemsUnidadesInv", {"Inv", "idItem", "idUnidad"}, {0, 0, 0}},
      {"ItemsUnidades", {"idItem", "idUnidad"}, {0, 0}},
      {"permisos", {"idGrupo", "Permiso", "idModulo", "GrupoCliente"}, {0, 1, 0, 0}},
      {"permisostemp", {"idGrupo", "Permiso", "idModulo", "GrupoCliente"}, {0, 1, 0, 0}},
      {"pos03ocultos", {"idCategoria", "Salida", "idAmbiente"}, {1, 1, 0}},
      {"POS03Botones", {"idCategoria"}, {1}},
      {"SalidaBotones", {"idCategoria"}, {1}},
      {"ItemCompuestoDetalle", {"idItem", "idRenglon"}, {0, 0}},
      {"Barcodes", {"idItem", "idUnidad", "Barcode"}, {0, 0, 0}},
      {"Cantidades", {"Inv", "idItem", "idDeposito", "idUnidad", "ItemCapaCodigo"}, {0, 0, 0, 0, 0}},
      {"GruposPermisos", {"GrupoPunto", "GrupoOrigen", "GrupoDelegado"}, {0, 0, 0}},
      {"Depositos", {"Inv", "idDeposito"}, {0, 0}},
      {"Proveedores", {"idProveedor"}, {0}},
      {"Items", {"idItem"}, {0}},
  };
  for (const auto& c : casos) {
    QStringList claves = {QStringLiteral("previa")};
    // Seven entries are more than the longest expected list, which has five, so appending or
    // overwriting in place would leave a 9 behind.
    QList<qint32> tipos = {9, 9, 9, 9, 9, 9, 9};
    EXPECT_TRUE(SincronizacionYTransporte::ClavesTabla(QString::fromLatin1(c.tabla), claves, tipos)) << c.tabla;
    EXPECT_EQ(claves, c.claves) << c.tabla;
    EXPECT_EQ(tipos, c.tipos) << c.tabla;
  }
}

TEST(SincronizacionYTransporte, UnaTablaFueraDelCatalogoDejaLasListasComoEstaban) {
  // Includes near misses: "precio" lacks a letter and "precios " ends in a space, so names must
  // match whole and are not trimmed.
  for (const char* tabla : {"Clientes", "", "precio", "precios ", "Ventas", "items_tags", "ecRespuestaTransaccion"}) {
    QStringList claves = {QStringLiteral("a"), QStringLiteral("b")};
    QList<qint32> tipos = {7};
    EXPECT_FALSE(SincronizacionYTransporte::ClavesTabla(QString::fromLatin1(tabla), claves, tipos)) << tabla;
    EXPECT_EQ(claves, QStringList({"a", "b"})) << tabla;
    EXPECT_EQ(tipos, QList<qint32>({7})) << tabla;
  }
}

}  // namespace
