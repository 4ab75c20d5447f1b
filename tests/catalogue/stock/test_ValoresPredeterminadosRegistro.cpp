// A new ledger row starts from the same defaults whoever writes it, filed
// under the company, branch and inventory it belongs to.
#include <gtest/gtest.h>

#include "PruebaItems.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "clsRecordset.h"
#include "stock/ValoresPredeterminadosRegistro.h"

namespace {

class CompaniaActual : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("C1");
    d.idCompaniaSede = QStringLiteral("S1");
    d.Inv = QStringLiteral("INV2");
    return d;
  }
};

class ValoresPredeterminadosPrueba : public PruebaItems {
 protected:
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosCompania>();
    PruebaItems::TearDown();
  }
  // Adds a ledger row for item A with the defaults of that scope and
  // hands back its number.
  qint64 agregar(qint32 tipo, const ValoresPredeterminadosRegistro::Ambito& a) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT * FROM MovimientoInventario_A WHERE 1 = 0")));
    rs.AddNew();
    rs.EstablecerValor(QStringLiteral("idItem"), QStringLiteral("A"));
    ValoresPredeterminadosRegistro::Aplicar(rs, tipo, a);
    EXPECT_TRUE(rs.Update());
    return valor(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")).toLongLong();
  }
};

TEST_P(ValoresPredeterminadosPrueba, FilaNuevaDelLibroDeInventario) {
  CompaniaActual compania;
  PrestarServicio<ServiciosCompania>(&compania);
  item(QStringLiteral("A"));
  const QDateTime hora(QDate(2026, 3, 4), QTime(10, 20, 30));
  const struct {
    const char* compania;
    const char* sede;
    const char* inv;
    const char* companiaFila;
    const char* sedeFila;
    const char* invFila;
  } casos[] = {
      {"C9", "S9", "DEF", "C9", "S9", "DEF"},
      // A company without an inventory: the movement goes to the current
      // inventory, never to none.
      {"C9", "S9", "", "C9", "S9", "INV2"},
      // No company: the current three, whatever branch and inventory said.
      {"", "S9", "DEF", "C1", "S1", "INV2"},
      {"", "", "", "C1", "S1", "INV2"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.compania) + "/" + c.sede + "/" + c.inv);
    const qint64 id = agregar(ValoresPredeterminadosRegistro::kMovimientoInventario,
                              {QString::fromLatin1(c.compania), QString::fromLatin1(c.sede),
                               QString::fromLatin1(c.inv), hora, QString()});
    const QString fila = QStringLiteral(" FROM MovimientoInventario_A WHERE idMovimientoInventario = %1").arg(id);
    EXPECT_EQ(valor(QStringLiteral("SELECT idCompania") + fila).toString(), c.companiaFila);
    EXPECT_EQ(valor(QStringLiteral("SELECT idSedeCompania") + fila).toString(), c.sedeFila);
    EXPECT_EQ(valor(QStringLiteral("SELECT Inv") + fila).toString(), c.invFila);
    // Unit "DEF", factor 1, quantity 0, not valid until posted.
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idMovimientoInventario = %1 AND idUnidad = 'DEF' "
                                     "AND Ext_FactorCambio = 1 AND Cant = 0 AND Valido = 0 AND Anulado = 0 AND Tipo "
                                     "= 0 AND Ext_Moneda = '' AND DescripcionPersonal = ''")
                          .arg(id)),
              1);
    clsRecordset rs;
    ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT Fecha") + fila));
    EXPECT_EQ(rs.FechaHora(QStringLiteral("Fecha")), hora);
  }
}

TEST_P(ValoresPredeterminadosPrueba, OtroTipoNoCambiaLaFila) {
  item(QStringLiteral("A"));
  const qint64 id = agregar(7, {QStringLiteral("C9"), QStringLiteral("S9"), QStringLiteral("INV2"),
                               QDateTime(QDate(2026, 3, 4), QTime(10, 0)), QString()});
  // The table's own defaults only.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idMovimientoInventario = %1 AND idCompania IS "
                                   "NULL AND Fecha IS NULL AND Inv = 'DEF'")
                        .arg(id)),
            1);
}

VELMORA_EN_CADA_MOTOR(ValoresPredeterminadosPrueba);

}  // namespace
