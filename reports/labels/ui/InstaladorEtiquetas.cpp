/*
 * Connects a label engine to its windows through callbacks, so that the engine opens a dialog only
 * at the moment it needs an answer. Registrar hands Instalar to the report service and publishes
 * the label services built over the connector factory; Instalar then fills the hooks of the engine
 * it is given. Some hooks keep a plain pointer to that engine, while others get it as an argument
 * or do without it.
 */
#include "labels/ui/InstaladorEtiquetas.h"

#include <QApplication>
#include <QRadioButton>
#include <QStringList>

#include "CadenasReportes.h"
#include "RegistroServicios.h"
#include "ServiciosEtiquetas.h"
#include "clsZelVuzazir.h"
#include "engine/EtiquetasReportes.h"
#include "engine/ServiciosEtiquetasZel.h"
#include "engine/ui/frmQryModoImpresion.h"
#include "labels/ModoImpresionEtiquetas.h"
#include "labels/OpcionEtiquetas.h"
#include "labels/clsEtiquetas.h"
#include "labels/ui/DialogosImpresionEtiquetas.h"
#include "labels/ui/VentanaConfiguracionEtiquetasNativo.h"
#include "labels/ui/InstalarImpresionGraficaEtiquetas.h"
#include "labels/ui/InstalarVentanaConfiguracionEtiquetas.h"
#include "labels/ui/frmDLGConfiguracionImpresionEtiquetas.h"

namespace {
// "Modo Gráfico Windows Estándar", "Modo Nativo o Lenguaje de Impresora".
constexpr int kTextoModoGrafico = 36645;
constexpr int kTextoModoNativo = 36646;
}  // namespace

bool InstaladorEtiquetas::PreguntarModo(qint32& modo) {
  frmQryModoImpresion f(QApplication::activeWindow());
  // Both ways out before the assignment below leave modo untouched, so the caller still holds its
  // own value after a false.
  if (!f.Local_PrepararForm()) return false;
  f.FijarTextosOpciones(CadenasReportes::texto(kTextoModoGrafico), CadenasReportes::texto(kTextoModoNativo));
  f.exec();
  if (!f.Aceptado()) return false;
  // Option 0 is the graphic mode because its text is the first one given to FijarTextosOpciones;
  // swapping the texts means swapping this test too.
  modo = f.Opt(0)->isChecked() ? ModoImpresionEtiquetas::kModoGrafico : ModoImpresionEtiquetas::kModoNativo;
  return true;
}

void InstaladorEtiquetas::Instalar(clsEtiquetas& motor) {
  // The hooks below capture this pointer without owning the engine, so they must not run after it
  // is destroyed.
  clsEtiquetas* m = &motor;
  motor.EstablecerPreguntaModo([m](qint32& modo) {
    // PreguntarModo is passed as a function and not called here, which leaves it to Elegir whether
    // the window opens.
    return ModoImpresionEtiquetas::Elegir(OpcionEtiquetas::Almacen(m->Aplicacion()), modo,
                                          &InstaladorEtiquetas::PreguntarModo);
  });
  motor.EstablecerDialogoGrafico([m](qint32& Copias, QString& Precio, qint32& Pred, qint32& Formato, bool& Tallas) {
    return DialogosImpresionEtiquetas::VentanaImprimirModoGrafico(*m, Copias, Precio, Pred, Formato, Tallas);
  });
  motor.EstablecerDialogoNativo([m](qint32& Copias, QString& Precio, qint32& Pred, qint32& Formato, bool& Tallas) {
    return DialogosImpresionEtiquetas::VentanaImprimirModoNativo(*m, Copias, Precio, Pred, Formato, Tallas);
  });
  motor.EstablecerFormConfigurar([](clsEtiquetas& e) {
    frmDLGConfiguracionImpresionEtiquetas::FormConfigurar(e);
    return true;
  });
  motor.EstablecerPreguntaOpciones([](const QString& titulo, const QStringList& opciones, qint32 predeterminada) {
    // QStringList::value gives an empty string past the end of the list. Two options therefore
    // travel as two texts and two empty ones, with the count 2 beside them.
    return clsZelVuzazir().PromptOpciones(static_cast<qint32>(opciones.size()), predeterminada, titulo,
                                          opciones.value(0), opciones.value(1), opciones.value(2), opciones.value(3));
  });
  InstalarImpresionGraficaEtiquetas(motor);
  InstalarVentanaConfiguracionEtiquetas(motor);
  InstalarVentanaConfiguracionEtiquetasNativo(motor);
}

void InstaladorEtiquetas::Registrar(std::function<std::shared_ptr<IConectorModulos>()> fabricaConector) {
  EtiquetasReportes::EstablecerInstalador(&InstaladorEtiquetas::Instalar);
  RegistroServicios::Instalar<ServiciosEtiquetas>(std::make_shared<ServiciosEtiquetasZel>(std::move(fabricaConector)));
}
