// The report service's totals members: the service's database, the user's
// cost right read when the service is made, the application's money mask
// and the company scope of the service's runs.
#include <QMap>
#include <memory>

#include "AplicacionReportesDePrueba.h"
#include "EntornoTemporal.h"
#include "PruebaTotales.h"
#include "engine/clsZelReportes.h"

namespace {

// Dereferences the parse result directly, so t has to be a valid number with a decimal point.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class AplicacionConMascara : public AplicacionReportesDePrueba {
 public:
  using AplicacionReportesDePrueba::AplicacionReportesDePrueba;
  // The mask is written with a comma for thousands and a point for decimals, yet the columns show
  // 1.500,00: it sets grouping and decimals, not the signs used.
  QVariant DefaultMascaraMoneda() const override { return QStringLiteral("#,##0.00"); }
};

class ServicioTotales : public PruebaTotales {
 protected:
  void SetUp() override {
    PruebaTotales::SetUp();
    // A skip or a fatal failure in the base SetUp ends just that function, so without this check
    // the lines below would run on a station that may not be ready.
    if (IsSkipped() || HasFatalFailure()) return;
    app_ = std::make_unique<AplicacionConMascara>(&estacion_);
    app_->Compania_().Codigo = QStringLiteral("DEF");
    conector_ = std::make_shared<ConectorReportesDePrueba>(app_.get());
  }
  void TearDown() override {
    // Undone in reverse: the connector was given a plain pointer to the application, and the
    // application one to the station, so each goes before what it points to.
    conector_.reset();
    app_.reset();
    PruebaTotales::TearDown();
  }
  std::unique_ptr<clsZelReportes> reportes() { return std::make_unique<clsZelReportes>(conector_); }
  QMap<QString, QVariant> fila(const QString& sql) {
    QMap<QString, QVariant> m;
    clsRecordset rs;
    EXPECT_TRUE(estacion_.AbrirRs(rs, sql, {.avisarError = false})) << estacion_.UltimoError().text().toStdString();
    if (!rs.Eof())
      for (int i = 0; i < rs.NumeroCampos(); ++i) m.insert(rs.NombreCampo(i).toLower(), rs.Valor(i));
    return m;
  }

  EntornoTemporal temporal_;
  std::unique_ptr<AplicacionConMascara> app_;
  std::shared_ptr<ConectorReportesDePrueba> conector_;
};

TEST_P(ServicioTotales, TheDaySummaryTakesTheServicesCompanyAndCostRight) {
  ventasDelDia();
  const struct {
    bool costos;
    const char* compania;  // the launcher's company; null: the current one
    const char* granTotal;
  } casos[] = {{false, nullptr, "175.6"}, {true, nullptr, "175.6"}, {true, "C2", "777"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << (c.costos ? "costos " : "") << (c.compania ? c.compania : "actual"));
    // The right has to be set before reportes() builds the service, since it is read at that
    // moment.
    app_->Conceder(336, c.costos);
    auto r = reportes();
    // Without this call the service takes the application's company, DEF, and gives 175.6; C2 has
    // to replace it and give 777.
    if (c.compania) r->FijarAlcanceCorridas(alcance(c.compania));
    QString salida;
    ASSERT_TRUE(r->Srv_TotalesVenta({}, salida, {}, false));
    const auto m = fila(salida);
    EXPECT_EQ(clsRecordset::MontoDe(m.value(QStringLiteral("grantotal"))), M(c.granTotal));
    const QVariant costo = m.value(QStringLiteral("cpototalcostoactual"));
    EXPECT_EQ(costo.isNull(), !c.costos);
  }
}

TEST_P(ServicioTotales, DocumentColumnsUseTheApplicationsMask) {
  venta({.id = 1, .subTotal = "1500", .impuestos = "240", .granTotal = "1740"});
  sql("INSERT INTO IngresoMercancia (idIngreso, Inv, SubTotal, GranTotal) VALUES (3, 'DEF', 2000, 2000)");
  auto r = reportes();
  QString venta, nota;
  ASSERT_TRUE(r->Srv_CamposTotalesVenta(1, venta));
  EXPECT_TRUE(venta.startsWith(QStringLiteral("'1.500,00' cpoSUBTOTAL, "))) << venta.toStdString();
  ASSERT_TRUE(r->Srv_CamposTotalesES(3, nota));
  EXPECT_TRUE(nota.startsWith(QStringLiteral("'2.000,00' as cpoSUBTOTAL, "))) << nota.toStdString();
  // Number 3 exists as an entry but not as an exit, so the last argument alone turns success into
  // failure. Order 77 has no lines, hence the three NULL columns.
  EXPECT_FALSE(r->Srv_CamposTotalesES(3, nota, false, false));
  EXPECT_EQ(r->Srv_TotalesServicios(77), QStringLiteral("NULL as cpo_TotalServicio, NULL as cpo_TotalServicioCosto, "
                                                        "NULL AS cpo_TotalServicioSinIVA "));
}

VELMORA_EN_CADA_MOTOR(ServicioTotales);

}  // namespace
