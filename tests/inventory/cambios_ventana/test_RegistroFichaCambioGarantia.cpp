// Card 62 from the card registry: the exchange window, titled and tagged
// with its right 26045, which alone decides whether it opens.
#include <gtest/gtest.h>

#include <QSet>

#include <memory>

#include "MensajesGuionados.h"
#include "cambios/ui/RegistroFichaCambioGarantia.h"
#include "cambios/ui/frmCambioSerialGarantia.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "fichas/FabricaFichas.h"

namespace {

TEST(FichaCambioGarantia, LaFicha62EsLaVentanaDelCambioConSuPermiso) {
  MensajesGuionados mensajes;
  QSet<qint32> negados;
  QList<qint32> pedidos;
  RegistroFichaCambioGarantia::EstablecerEntorno([&] {
    EntornoCambioGarantia e;
    e.documento.permiso = [&](qint32 p) {
      pedidos << p;
      return !negados.contains(p);
    };
    return e;
  });
  RegistroFichaCambioGarantia::Registrar();
  ASSERT_TRUE(FabricaFichas::Registrada(62));
  for (bool permitido : {true, false}) {
    SCOPED_TRACE(permitido);
    negados = permitido ? QSet<qint32>{} : QSet<qint32>{26045};
    pedidos.clear();
    std::unique_ptr<FichaRegistro> f(FabricaFichas::CrearFormFicha(62, 0));
    auto* v = dynamic_cast<frmCambioSerialGarantia*>(f.get());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), "Cambio de seriales por garantía");
    EXPECT_EQ(v->property(ZelC_ConfiguracionesVentana::kPropiedadTag).toString(), "26045");
    EXPECT_EQ(v->PermisoOK(), permitido);
    // Opening asks only for the window's right: the goods rights are
    // asked when the goods are posted.
    EXPECT_EQ(pedidos, QList<qint32>{26045});
    EXPECT_EQ(v->vNombreTabla(), "CambiosPorGarantia");
    EXPECT_EQ(v->vNombreCC(), "idCambio");
  }
  RegistroFichaCambioGarantia::Quitar();
  RegistroFichaCambioGarantia::EstablecerEntorno({});
  EXPECT_FALSE(FabricaFichas::Registrada(62));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// The program's environment gives the window every service it calls; with
// no database open it lists no warehouse and finds no serial.
TEST(FichaCambioGarantia, ElEntornoDelProgramaLlenaLoQueLaVentanaUsa) {
  const EntornoCambioGarantia e = EntornoCambioGarantia::DeLaAplicacion();
  EXPECT_TRUE(e.documento.permiso);
  EXPECT_TRUE(e.buscarItemPorSerial);
  EXPECT_TRUE(e.verificarDisponible);
  EXPECT_TRUE(e.verificarEntrada);
  EXPECT_TRUE(e.reglaDepartamento);
  EXPECT_TRUE(e.textoEstado);
  EXPECT_TRUE(e.elegirCambio);
  EXPECT_TRUE(e.abrirProveedor);
  EXPECT_TRUE(e.abrirDocumento);
  ASSERT_TRUE(e.depositos);
  if (!e.documento.db) EXPECT_TRUE(e.depositos().isEmpty());
  EXPECT_FALSE(e.textoEstado(3).isEmpty());
}

}  // namespace
