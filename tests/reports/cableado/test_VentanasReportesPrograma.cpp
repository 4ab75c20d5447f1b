// The windows the program installs for the report service: an express run
// shows none of them and takes the safe defaults.
#include <gtest/gtest.h>

#include <QApplication>

#include "AplicacionReportesDePrueba.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "engine/clsZelReportes.h"
#include "engine/ui/VentanasReportesPrograma.h"

namespace {

TEST(VentanasReportesPrograma, UnaCorridaExpresaNoMuestraVentanas) {
  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  AplicacionReportesDePrueba app(nullptr);
  clsZelReportes reportes(std::make_shared<ConectorReportesDePrueba>(&app));
  reportes.ModoExpreso(true);
  VentanasReportesPrograma v;
  const auto antes = QApplication::topLevelWidgets().size();
  qint32 modo = 0;
  EXPECT_FALSE(v.PreguntarModoImpresion(reportes, QStringLiteral("REPORTES_47"), modo));
  EXPECT_EQ(modo, 1) << "the default's graphic mode";
  v.VentanaOpciones(reportes, -1, QString());
  v.Lanzador(reportes, nullptr, -1, QString(), -1);
  EXPECT_FALSE(v.Abrir(reportes, QStringLiteral("frmSeccionesReporte"), QStringLiteral("REPORTES_5")));
  EXPECT_EQ(QApplication::topLevelWidgets().size(), antes) << "no window was made";
  EXPECT_TRUE(mensajes.preguntas().empty());
}

}  // namespace
