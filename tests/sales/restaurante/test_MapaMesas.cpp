// The table map of an ambient: where the buttons stand (placed ones, then
// the automatic rows below them), the disc each table shows, and the
// places stored from a drag, on each engine.
#include <gtest/gtest.h>

#include "PruebaRestaurante.h"
#include "RegistroServicios.h"
#include "SeguridadEventosMesas.h"
#include "clsDB.h"
#include "restaurante/ConsultaCuentasAbiertas.h"
#include "restaurante/MapaMesas.h"

namespace {
QString consultaCuentas(clsDB& db, const char* amb) {
  ConsultaCuentasAbiertas::Filtro f;
  f.Ambiente = QString::fromLatin1(amb);
  return ConsultaCuentasAbiertas::SQL(db.Sintaxis(), f, false) + QStringLiteral(" ORDER BY V.idVenta");
}
}  // namespace

class MapaMesasPrueba : public PruebaRestaurante {
 protected:
  void SetUp() override {
    PruebaRestaurante::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ambiente("SALON", 2);
    ambiente("BAR", 2);
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaRestaurante::TearDown();
  }
  std::shared_ptr<SeguridadEventosMesas> seguridad_ = std::make_shared<SeguridadEventosMesas>();
  void lugar(const char* m, const char* x, const char* y) {
    sql(QStringLiteral("UPDATE Mesas SET X = %1, Y = %2 WHERE idMesa = '%3'")
            .arg(QLatin1String(x), QLatin1String(y), QLatin1String(m)));
  }
};

// Unplaced tables fill rows of 10 (medium) or 6 (large) touching buttons
// from (5, 5), or from 5 pixels below the lowest placed button; a table
// with only one coordinate counts as unplaced; a place beyond the limit is
// drawn as stored.
TEST_P(MapaMesasPrueba, UnplacedTablesFillRowsBelowThePlacedOnes) {
  for (int i = 1; i <= 11; ++i) mesa(QStringLiteral("M%1").arg(i, 2, 10, QChar('0')).toLatin1().constData(), "SALON");
  struct Caso {
    const char* nombre;
    qint32 tamano;
    bool conColocada;
    QPoint primera, ultima;  // first and last automatic button
    QPoint extension;
  } casos[] = {
      {"medium, none placed", 0, false, {5, 5}, {5, 69}, {5 + 10 * 70, 69 + 64}},
      {"large, none placed", 1, false, {5, 5}, {5 + 4 * 104, 101}, {5 + 6 * 104, 101 + 96}},
      {"medium, one placed low", 0, true, {5, 6000 + 64 + 5}, {5 + 9 * 70, 6000 + 64 + 5}, {5 + 10 * 70, 6069 + 64}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("UPDATE Mesas SET X = NULL, Y = NULL"));
    lugar("M02", "7", "NULL");  // one coordinate only: laid out
    if (c.conColocada) lugar("M11", "100", "6000");
    MapaMesas mapa(c.tamano);
    ASSERT_TRUE(mapa.Cargar(db_, QStringLiteral("SALON"), QString(), QString()));
    ASSERT_EQ(mapa.Mesas().size(), 11u);
    const size_t automaticas = c.conColocada ? 1 : 0;
    if (c.conColocada) EXPECT_EQ(mapa.Mesas().front().Posicion, QPoint(100, 6000));
    EXPECT_EQ(mapa.Mesas()[automaticas].Posicion, c.primera);
    EXPECT_EQ(mapa.Mesas().back().Posicion, c.ultima);
    EXPECT_EQ(mapa.Extension(), c.extension);
  }
  MapaMesas vacio;
  ASSERT_TRUE(vacio.Cargar(db_, QStringLiteral("BAR"), QString(), QString()));
  EXPECT_TRUE(vacio.Mesas().empty());
  EXPECT_EQ(vacio.Extension(), QPoint(0, 0));
}

// The disc follows the table's open accounts, the last one deciding; the
// waiter's own show yellow, a printed pro-forma blue (anybody's when no
// waiter is given), the rest red; an inactive table stays grey.
TEST_P(MapaMesasPrueba, TheDiscFollowsTheOpenAccounts) {
  for (const char* m : {"M1", "M2", "M3", "M4", "M5"}) mesa(m, "SALON");
  mesa("M6", "SALON", false);
  cuenta("SALON", "M1", "MESERO1");
  cuenta("SALON", "M2", "MESERO2");
  const int proforma = cuenta("SALON", "M3", "MESERO2");
  sql(QStringLiteral("UPDATE Ventas SET SerialIFProforma = 'Z1' WHERE idVenta = %1").arg(proforma));
  cuenta("SALON", "M4", "MESERO1", true);  // completed: free again
  cuenta("SALON", "m5", "MESERO1");
  cuenta("SALON", "M5", "MESERO2");  // the later account decides
  using E = MapaMesas::Estado;
  struct Caso {
    const char* mesero;
    E esperado[6];
  } casos[] = {
      {"MESERO1", {E::Propia, E::Ocupada, E::Ocupada, E::Libre, E::Ocupada, E::Inactiva}},
      {"MESERO2", {E::Ocupada, E::Propia, E::Proforma, E::Libre, E::Propia, E::Inactiva}},
      {"", {E::Ocupada, E::Ocupada, E::Proforma, E::Libre, E::Ocupada, E::Inactiva}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mesero);
    MapaMesas mapa;
    ASSERT_TRUE(
        mapa.Cargar(db_, QStringLiteral("SALON"), consultaCuentas(db_, "SALON"), QString::fromLatin1(c.mesero)));
    for (int i = 0; i < 6; ++i) {
      const int k = mapa.Indice(QStringLiteral("M%1").arg(i + 1));
      ASSERT_GE(k, 0);
      EXPECT_EQ(mapa.Mesas()[static_cast<size_t>(k)].Estado, c.esperado[i]) << "M" << i + 1;
    }
  }
}

// A drop is stored snapped up to the next multiple of 5, within the
// ambient, codes without case; a drop off the map stores no place.
TEST_P(MapaMesasPrueba, DroppedPlacesAreSnappedAndSavedTogether) {
  mesa("M1", "SALON");
  mesa("M2", "SALON");
  mesa("M3", "SALON");
  mesa("B1", "BAR");
  lugar("B1", "3", "3");
  MapaMesas mapa;
  ASSERT_TRUE(mapa.Cargar(db_, QStringLiteral("SALON"), QString(), QString()));
  QString razon;
  ASSERT_TRUE(mapa.GuardarPosiciones(db_, {{"m1", {7, 12}}, {"M2", {-3, 40}}, {"M3", {5400, 5401}}}, razon))
      << razon.toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT X FROM Mesas WHERE idMesa = 'M1'")).toInt(), 10);
  EXPECT_EQ(valor(QStringLiteral("SELECT Y FROM Mesas WHERE idMesa = 'M1'")).toInt(), 15);
  EXPECT_EQ(cuantos(QStringLiteral("Mesas WHERE X IS NULL AND Y IS NULL")), 2);
  EXPECT_EQ(valor(QStringLiteral("SELECT X FROM Mesas WHERE idMesa = 'B1'")).toInt(), 3);
  // The save's event row names the ambient.
  EXPECT_EQ(cuantos(QStringLiteral("Eventos WHERE NombreCorto = 'RSMM' AND CodigoRegistroCadena = 'SALON'")), 1);
}

// The event row is part of the save: when it cannot be written no place
// is stored.
TEST_P(MapaMesasPrueba, APlacesSaveAndItsEventRowCommitTogether) {
  mesa("M1", "SALON");
  mesa("M2", "SALON");
  lugar("M1", "50", "50");
  MapaMesas mapa;
  ASSERT_TRUE(mapa.Cargar(db_, QStringLiteral("SALON"), QString(), QString()));
  QString razon;
  seguridad_->fallar = true;
  EXPECT_FALSE(mapa.GuardarPosiciones(db_, {{"M1", {100, 100}}, {"M2", {200, 200}}}, razon));
  EXPECT_EQ(razon, "No se pudo registrar el evento del mapa de mesas");
  EXPECT_EQ(valor(QStringLiteral("SELECT X FROM Mesas WHERE idMesa = 'M1'")).toInt(), 50);
  EXPECT_EQ(cuantos(QStringLiteral("Mesas WHERE idMesa = 'M2' AND X IS NULL")), 1);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  seguridad_->fallar = false;
  ASSERT_TRUE(mapa.GuardarPosiciones(db_, {{"M1", {100, 100}}, {"M2", {200, 200}}}, razon)) << razon.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("Mesas WHERE X IS NOT NULL")), 2);
  EXPECT_EQ(cuantos(QStringLiteral("Eventos WHERE NombreCorto = 'RSMM'")), 1);
}

// Reset clears the places of the map's ambient only.
TEST_P(MapaMesasPrueba, ResetClearsTheAmbientsPlacesOnly) {
  mesa("M1", "SALON");
  mesa("B1", "BAR");
  lugar("M1", "50", "50");
  lugar("B1", "60", "60");
  MapaMesas mapa;
  ASSERT_TRUE(mapa.Cargar(db_, QStringLiteral("SALON"), QString(), QString()));
  QString razon;
  ASSERT_TRUE(mapa.Restablecer(db_, razon));
  EXPECT_EQ(cuantos(QStringLiteral("Mesas WHERE X IS NULL")), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT X FROM Mesas WHERE idMesa = 'B1'")).toInt(), 60);
}

TEST(MapaMesasEtiqueta, NumericCodesShowAsWholeNumbers) {
  struct {
    const char* codigo;
    const char* etiqueta;
  } casos[] = {{"012", "12"}, {"007", "7"}, {"B1", "B1"}, {"0", "0"}};
  for (const auto& c : casos)
    EXPECT_EQ(MapaMesas::Etiqueta(QString::fromLatin1(c.codigo)), QString::fromLatin1(c.etiqueta)) << c.codigo;
  struct {
    int v, ajustado;
  } pasos[] = {{0, 0}, {1, 5}, {5, 5}, {7, 10}, {12, 15}, {-3, -3}, {5401, 5405}};
  for (const auto& p : pasos) EXPECT_EQ(MapaMesas::Ajustar(p.v), p.ajustado) << p.v;
}

VELMORA_EN_CADA_MOTOR(MapaMesasPrueba);
