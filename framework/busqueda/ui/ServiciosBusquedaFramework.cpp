/*
 * Translates the application object's requests into the framework's own search, prompt, combo and
 * lookup calls. The request methods copy fields into the target's arguments or option structure
 * and forward them; no state is kept between calls. Combos and parent windows are narrowed with
 * qobject_cast on the way.
 */
#include "busqueda/ui/ServiciosBusquedaFramework.h"

#include <QComboBox>
#include <QWidget>

#include "busqueda/basVentanaBusqueda.h"
#include "listas/ui/CombosFicha.h"
#include "listas/ui/ZelC_PedirElementos.h"
#include "ServiciosRegistroFichas.h"

bool ServiciosBusquedaFramework::MostrarVentanaBusqueda(const PeticionBusqueda& peticion, QString& resultado,
                                                        qint32* numeroRegistros) {
  bool ok = false;
  // A sort key that reads as a number, such as "3", is passed on; an empty or non-numeric one
  // clears ok and falls back to 1 in the call below.
  const qint16 orden = static_cast<qint16>(peticion.ordenClave.toInt(&ok));
  return basVentanaBusqueda::FichaVentanaBusqueda(peticion.sql, resultado, peticion.anchosColumnas, peticion.origen,
                                                  numeroRegistros, ok ? orden : qint16(1), peticion.titulo);
}

bool ServiciosBusquedaFramework::FormPedirElemento(const PeticionElemento& peticion, QString& codigo) {
  ZelC_PedirElementos::Peticion p;
  p.CampoClave = peticion.campoClave;
  p.CadenaLlenado = peticion.sqlLlenar;
  p.TituloElemento = peticion.titulo;
  p.PermitirBusquedaElemento = peticion.permitirBuscar;
  p.CadenaBusquedaElemento = peticion.sqlBusqueda;
  p.PermitirTodosLosElementos = peticion.permitirTodos;
  p.ObligarAEscoger = peticion.obligarEleccion;
  p.Prompt = peticion.prompt;
  p.CodigoInicial = peticion.codigoInicial;
  p.LlenarAsincrono = peticion.llenarAsincrono;
  // A null or non-widget parent becomes nullptr here, so the prompt gets no parent.
  p.Padre = qobject_cast<QWidget*>(peticion.padre);
  return ZelC_PedirElementos::FormPedirElemento(codigo, p);
}

void ServiciosBusquedaFramework::AbrirFichaCombo(const PeticionFichaCombo& peticion) {
  auto* combo = qobject_cast<QComboBox*>(peticion.combo);
  // A null object or one that isn't a QComboBox ends the call quietly, as there is no list to work
  // on.
  if (!combo) return;
  CombosFicha::OpcionesFichaCombo o;
  o.RegistroUnico = peticion.registroUnico;
  o.PermitirEdicion = peticion.permitirEditar;
  o.PermitirEliminar = peticion.permitirEliminar;
  o.PermitirAgregar = peticion.permitirAgregar;
  o.SoloEntradaValida = peticion.soloValidos;
  o.ModoLite = peticion.modoLigero ? 1 : 0;
  o.NoPreguntarParaAgregar = peticion.noPreguntar;
  o.SugerirCodigoAgregar = peticion.sugerirCodigo;
  o.ComboboxPuedeEstarVacio = peticion.comboPuedeVacio;
  o.CerrarAlGuardar = peticion.cerrarAlGuardar;
  CombosFicha::AbrirFichaCombo(qobject_cast<QWidget*>(peticion.formulario), combo, peticion.ficha,
                               peticion.sqlLlenar, peticion.claveLlenar, o);
}

// The first three extras travel as text, where an invalid QVariant becomes an empty string. The
// fourth is judged by its type: a FiltrosBusqueda is passed on, the text "A = 1" is replaced with
// one default filter, and blank text or no value leaves filtros as it was constructed.
QString ServiciosBusquedaFramework::CadenaBusquedaFicha(qint32 ficha, const QString& clave, bool soloActivos,
                                                        const QString& textoFiltro, const QVariant& extra1,
                                                        const QVariant& extra2, const QVariant& extra3,
                                                        const QVariant& extra4) {
  ServiciosRegistroFichas::BusquedaFicha b;
  b.ficha = ficha;
  b.texto = clave;
  b.soloActivo = soloActivos;
  b.patronColumnas = textoFiltro;
  b.infoAdic01 = extra1.toString();
  b.infoAdic02 = extra2.toString();
  b.infoAdic03 = extra3.toString();
  // The fourth value may only carry typed conditions. A text would be SQL
  // written by the caller; it is refused, and the list then shows nothing
  // rather than more than the caller meant to offer.
  if (extra4.metaType() == QMetaType::fromType<FiltrosBusqueda>())
    b.filtros = extra4.value<FiltrosBusqueda>();
  else if (!extra4.toString().trimmed().isEmpty())
    b.filtros = {FiltroBusqueda{}};
  return Servicio<ServiciosRegistroFichas>()->CadenaBusquedaFicha(b);
}

void ServiciosBusquedaFramework::Instalar() {
  // Registered under ServiciosBusquedaFichas, the interface type, because Desinstalar looks for it
  // under that same type.
  RegistroServicios::Instalar<ServiciosBusquedaFichas>(std::make_shared<ServiciosBusquedaFramework>());
}

// With nothing of this class registered the cast gives null, so a second call does nothing.
void ServiciosBusquedaFramework::Desinstalar() {
  // Leaves alone a search service someone installed over this one.
  if (std::dynamic_pointer_cast<ServiciosBusquedaFramework>(RegistroServicios::instalado<ServiciosBusquedaFichas>()))
    RegistroServicios::Retirar<ServiciosBusquedaFichas>();
}
