/*
 * Answers what a card number opens, is titled and is searched with, by joining the fixed rows of
 * TablaFichas to the factories and queries registered at run time. CrearFormFicha reads the row,
 * checks that a factory exists, settles the variant and only then asks FabricaFichas for the
 * window. CadenaBusquedaFicha gathers the session's data and hands the request on to
 * ConsultasBusquedaFichas. The quitting flag, the list marks and the installed question are shared
 * by the whole process, so a change made by one window is seen by the others.
 */
#include "registro/Fichas.h"

#include <memory>

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "registro/ConsultasBusquedaFichas.h"
#include "registro/RegistroConsultasBusqueda.h"
#include "registro/TablaFichas.h"
#include "textocompleto/clsFTS.h"
#include "dialogos/DialogosInstalados.h"
#include "IImpuesto.h"
#include "ServiciosCompania.h"

namespace {
constexpr qint32 kFichaClientes = 0;
constexpr qint32 kFichaProveedores = 1;
constexpr qint32 kFichaItems = 2;
constexpr qint32 kFichaTraslado = 40;
constexpr qint32 kFichaServicio = 63;
constexpr qint32 kOpcionTrasladoRapido = 2;

bool g_clientesCambiados = false;
bool g_itemsCambiados = false;
bool g_saliendo = false;

// A local static is built on first use, so a question can be installed even while other static
// objects are still being set up.
Fichas::PreguntaOpciones& pregunta() {
  static Fichas::PreguntaOpciones p;
  return p;
}

qint32 preguntarOpciones(qint32 numero, qint32 predeterminada, const QString& titulo, const QStringList& opciones) {
  if (pregunta()) return pregunta()(numero, predeterminada, titulo, opciones);
  const clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion();
  // value() gives an empty text past the end of the list, so card 40's two options leave the third
  // and fourth empty. Without a workstation the prompt is asked for as non-touch.
  return DialogosInstalados::PromptOpciones(estacion && estacion->SoportaTouch(), numero, predeterminada, titulo,
                                         opciones.value(0), opciones.value(1), opciones.value(2), opciones.value(3));
}

bool esVenezuela() {
  return Servicio<ServiciosCompania>()->DatosCompania().idPais.compare(QLatin1String("ve"), Qt::CaseInsensitive) == 0;
}

qint32 fichaServicioServ() {
  const clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion();
  return estacion ? estacion->FichaServicioServ() : 0;
}

// Handed over as a function rather than a value, so the tax is not read until it is called. No
// application, no tax object or a failed read all give nullopt.
std::optional<QString> siglasImpuestoAplicacion() {
  Aplicacion* a = AplicacionActual::get();
  IImpuesto* impuesto = a ? a->clsImpuesto() : nullptr;
  if (!impuesto) return std::nullopt;
  QString id, siglas, denominacion;
  TasaImpuesto alicuota, desglose;
  bool predeterminado = false;
  qint32 clase = -1;
  if (!impuesto->ValoresImpuesto(id, siglas, alicuota, predeterminado, false, clase, desglose, denominacion))
    return std::nullopt;
  return siglas;
}

// One full-text service per connection: it builds the indexes once and
// answers afresh on every look-up whether they can be used.
clsFTS* ftsDe(clsDB& db) {
  static clsDB* deLaBase = nullptr;
  static std::unique_ptr<clsFTS> fts;
  // Only the latest connection's service is kept. A call with another connection destroys the
  // earlier one, so the pointer returned must not be held across such a call. deLaBase is set
  // after the construction, so a constructor that throws is tried again next time.
  if (deLaBase != &db || !fts) {
    fts = std::make_unique<clsFTS>(db);
    deLaBase = &db;
  }
  return fts.get();
}
}  // namespace

bool Fichas::Disponible(qint32 Ficha) {
  const DatosFicha* d = TablaFichas::Buscar(Ficha);
  if (!d) return false;
  if (d->apertura == DatosFicha::Apertura::ExitoSinVentana) return true;
  // Unlike CrearFormFicha, this tells the user nothing. Cards 10, 41 and 53 have already answered
  // true above, although they show no window.
  return d->apertura == DatosFicha::Apertura::Ventana && FabricaFichas::Registrada(Ficha);
}

// True does not promise a window: cards without one and a cancelled question for card 40 both give
// true with ventana set to nullptr, so the caller must test it. On false ventana keeps whatever it
// held.
bool Fichas::CrearFormFicha(qint32 Ficha, FichaRegistro*& ventana, qint32 Modo) {
  const DatosFicha* d = TablaFichas::Buscar(Ficha);
  if (!d || d->apertura == DatosFicha::Apertura::Fallo) return false;
  if (d->apertura == DatosFicha::Apertura::ExitoSinVentana) {
    ventana = nullptr;
    return true;
  }
  // Said before any question about the variant, which would be pointless.
  const auto noDisponible = [] {
    ServicioMensajes::MsgBox(TextoNoImplementado(), vb::OKOnly | vb::Information, TextosFichas::producto());
    return false;
  };
  if (!FabricaFichas::Registrada(Ficha)) return noDisponible();

  qint32 variante = Modo;
  switch (Ficha) {
    case kFichaClientes:
      // For card 0, Modo 1 gives the lite variant, Modo 2 the RIF one in Venezuela and the lite
      // one elsewhere, and other values the normal one.
      variante = Modo == 1 ? kVarianteLite : Modo == 2 ? (esVenezuela() ? kVarianteRIF : kVarianteLite)
                                                       : kVarianteNormal;
      break;
    case kFichaTraslado: {
      const qint32 opcion = preguntarOpciones(2, 1, TituloPreguntaTraslado(), OpcionesPreguntaTraslado());
      // A cancelled question opens no window and says nothing more.
      if (opcion <= 0) {
        ventana = nullptr;
        return true;
      }
      // Options count from 1 and variants from 0: answer 1 becomes kVarianteNormal (0) and answer
      // 2 becomes kVarianteLite (1).
      variante = opcion == kOpcionTrasladoRapido ? kVarianteLite : kVarianteNormal;
      break;
    }
    case kFichaServicio:
      variante = fichaServicioServ() == 1 ? kVarianteLite : kVarianteNormal;
      break;
    default:
      break;
  }
  FichaRegistro* f = FabricaFichas::CrearFormFicha(Ficha, variante);
  // A registered factory may still give no window; the user then gets the same message as for an
  // unregistered card.
  if (!f) return noDisponible();
  // Card 1 has no case in the switch, so Modo 1 reaches its factory as the variant and also sets
  // this property on the finished window.
  if (Ficha == kFichaProveedores && Modo == 1)
    FabricaFichas::PonerPropiedad(f, "DefectoProveedorOcasional", true);
  ventana = f;
  return true;
}

void Fichas::RegistrarFichaTipo2(FabricaFichas::Fabrica fabrica) {
  for (const qint32 n : TablaFichas::NumerosFichaTipo2()) FabricaFichas::Registrar(n, fabrica);
}

QString Fichas::TituloFicha(qint32 Ficha) {
  const DatosFicha* d = TablaFichas::Buscar(Ficha);
  return d && d->titulo > 0 ? TextosFichas::texto(d->titulo) : QString();
}

QString Fichas::CadenaBusquedaFicha(ServiciosRegistroFichas::BusquedaFicha& b) {
  // Tested first, so a card without a query costs no reading of session data and no full-text
  // service. An empty result therefore means no query, no database, or a query builder that gave
  // nothing.
  if (!RegistroConsultasBusqueda::Registrada(b.ficha)) return {};
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return {};
  const typeDatosCompania compania = Servicio<ServiciosCompania>()->DatosCompania();
  const clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion();
  ConsultasBusquedaFichas::Entorno e;
  e.compania = compania.idCompania;
  e.sede = compania.idCompaniaSede;
  e.inventario = compania.Inv;
  e.capItems2Descripciones = estacion && estacion->CapItems2Descripciones();
  e.siglasImpuestoPredeterminado = siglasImpuestoAplicacion;
  e.fts = ftsDe(*db);
  return ConsultasBusquedaFichas(db->Sintaxis(), std::move(e)).CadenaBusquedaFicha(b);
}

// On false, Tabla and CampoClave are left as they came, so the caller must look at the result
// before using them.
bool Fichas::TablaClaveFicha(qint32 Ficha, QString& Tabla, QString& CampoClave) {
  switch (Ficha) {
    case kFichaClientes:
      Tabla = QStringLiteral("Clientes");
      CampoClave = QStringLiteral("idCliente");
      return true;
    case kFichaProveedores:
      Tabla = QStringLiteral("Proveedores");
      CampoClave = QStringLiteral("idProveedor");
      return true;
    case kFichaItems:
      Tabla = QStringLiteral("Items");
      CampoClave = QStringLiteral("idItem");
      return true;
    default:
      return false;
  }
}

QString Fichas::CadenaExisteRegistro(qint32 Ficha, const QString& Codigo, const clsSQLSyntaxEngine& s) {
  if (Ficha != kFichaClientes) return {};
  return QStringLiteral("SELECT idCliente FROM Clientes WHERE idCliente = ") + s.Strg(Codigo);
}

Fichas::DecisionCierre Fichas::DecidirCierre(qint16 UnloadMode, bool visible, bool aplicacionSaliendo) {
  DecisionCierre d;
  // All three fields are still false here, which lets the window go without a word. This has to
  // come before the visible rules, or an open window would hold up the exit.
  if (aplicacionSaliendo || UnloadMode == kCierreSesionSistema || UnloadMode == kCierreAdministrador) return d;
  if (UnloadMode == kCierreUsuario) {
    // The window hides instead of going (hiding a hidden one does nothing).
    d.cancelar = visible;
    d.ocultar = true;
    return d;
  }
  // Reached when code, the main window or the owner closes it. A visible window stays and the user
  // is told; a hidden one closes silently. With kCierrePorCodigo and visible true the result is
  // cancelar and avisar true, ocultar false.
  d.cancelar = visible;
  d.avisar = visible;
  return d;
}

bool Fichas::FichaYaAbierta(bool visible, const QString& caption, bool& Cancel, qint16 UnloadMode) {
  const DecisionCierre d = DecidirCierre(UnloadMode, visible, g_saliendo);
  if (d.avisar) ServicioMensajes::MsgBox(TextoCierrePrimero() + caption, vb::Exclamation, TextosFichas::producto());
  // Cancel is written on every call, so a value left from an earlier attempt cannot linger.
  Cancel = d.cancelar;
  return d.ocultar;
}

void Fichas::AplicacionSaliendo(bool saliendo) { g_saliendo = saliendo; }

bool Fichas::AplicacionSaliendo() { return g_saliendo; }

bool Fichas::ConfirmarCerrarVentana() {
  // The second button, Cancel, is the default, so pressing Enter at once keeps the window open.
  return ServicioMensajes::MsgBox(TextoConfirmarCerrar(), vb::OKCancel | vb::Exclamation | vb::DefaultButton2,
                                  TextosFichas::producto()) == vb::OK;
}

void Fichas::MarcarListaCambiada(qint32 Ficha) {
  if (Ficha == kFichaClientes) g_clientesCambiados = true;
  else if (Ficha == kFichaItems) g_itemsCambiados = true;
}

bool Fichas::ListaClientesCambiada() { return g_clientesCambiados; }

bool Fichas::ListaItemsCambiada() { return g_itemsCambiados; }

qint32 Fichas::LimiteListaFicha(qint32 Ficha) {
  // A result of 0 means no limit, so a caller must not use it as a row count.
  if (Ficha == kFichaClientes) return kLimiteListaClientes;
  if (Ficha == kFichaItems) return kLimiteListaItems;
  return 0;
}

void Fichas::EstablecerPreguntaOpciones(PreguntaOpciones p) { pregunta() = std::move(p); }

QString Fichas::TextoNoImplementado() { return QStringLiteral("No implementado para esta ficha"); }

QString Fichas::TextoCierrePrimero() { return QStringLiteral("Favor cierre primero esta ventana: "); }

QString Fichas::TextoConfirmarCerrar() { return QStringLiteral("¿Seguro desea cerrar esta ventana?"); }

QString Fichas::TituloPreguntaTraslado() { return QStringLiteral("Indique tipo de ventana para traslados"); }

QStringList Fichas::OpcionesPreguntaTraslado() {
  return {QStringLiteral("Ventana normal"), QStringLiteral("Traslado rápido")};
}
