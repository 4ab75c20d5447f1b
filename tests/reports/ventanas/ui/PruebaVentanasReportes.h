#pragma once
// The report library as its windows see it: a logged-in test application
// with the rights a test grants, the library-wide state with a few stored
// configurations, a service object, scripted prompts and the print
// dialog answered by the test.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

#include "AplicacionReportesDePrueba.h"
#include "engine/ui/DialogoImpresoraReportes.h"
#include "engine/EstadoReportes.h"
#include "ImpresionQt.h"
#include "MensajesGuionados.h"
#include "engine/clsZelReportes.h"

class PruebaVentanasReportes : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<AplicacionReportesDePrueba>(nullptr);
    conector = std::make_shared<ConectorReportesDePrueba>(app.get());
    estado = EstadoReportes::Adquirir(conector);
    mensajes = std::make_unique<MensajesGuionados>();
  }
  void TearDown() override {
    DialogoImpresoraReportes::Establecer({});
    // What a test stored stays out of the configuration file of later tests.
    if (estado) estado->ConfiguracionModificada(false);
    reportes.reset();
    estado.reset();
    mensajes.reset();
  }

  // The service object with the rights given (read when it is made).
  clsZelReportes& servicio(std::initializer_list<qint32> permisos) {
    for (qint32 p : permisos) app->Conceder(p);
    reportes = std::make_unique<clsZelReportes>(conector);
    return *reportes;
  }

  // A configuration of ours, stored in place of any of that key.
  static typeConfiguracionReporte config(const QString& clave, const QString& nombre, bool grafico, bool texto) {
    typeConfiguracionReporte t;
    t.Clave = clave;
    t.Modulo = QStringLiteral("PRUEBA");
    t.NombreReporte = nombre;
    t.Soporta_ModoImpresora_Windows = grafico;
    t.Soporta_ModoImpresora_DOS = texto;
    t.PreferirVersion = grafico && texto ? ePreguntar : (grafico ? eUsarVersionWindows : eUsarVersionDOS);
    t.NumeroCopias_Windows = 1;
    t.NumeroCopias_DOS = 1;
    t.PaginaDOS_AlturaPagina = 66;
    t.PaginaDOS_MargenSuperior = 3;
    t.PaginaDOS_MargenInferior = 3;
    t.EmulacionImpresora_DOS = 1;
    t.CalidadImpresion_Windows = -3;
    t.PreferirBandeja_Windows = 2;
    t.PreferirTamanoPapel_Windows = 9;
    t.PreferirOrientacion_Windows = 1;
    return t;
  }
  void guardar(const typeConfiguracionReporte& t) { estado->Configuraciones().Registrar(t, true); }
  typeConfiguracionReporte guardada(const QString& clave) {
    const auto t = estado->Configuraciones().Buscar(clave);
    EXPECT_TRUE(t.has_value()) << clave.toStdString();
    return t.value_or(typeConfiguracionReporte{});
  }

  // The print dialog: cancelled, or accepted with that choice.
  static void dialogoCancelado() {
    DialogoImpresoraReportes::Establecer([](QWidget*, EleccionImpresora&) { return false; });
  }
  static void dialogoAcepta(const EleccionImpresora& e) {
    DialogoImpresoraReportes::Establecer([e](QWidget*, EleccionImpresora& eleccion) {
      eleccion = e;
      return true;
    });
  }

  std::unique_ptr<AplicacionReportesDePrueba> app;
  std::shared_ptr<ConectorReportesDePrueba> conector;
  std::shared_ptr<EstadoReportes> estado;
  std::unique_ptr<MensajesGuionados> mensajes;
  std::unique_ptr<clsZelReportes> reportes;
};
