// The seams' default members in the assembled program, for DEF on a new
// installation of each engine. Every member with a body of its own of a
// seam in contratos/ is called on the installed service (through the whole
// chain when the service wraps the one installed before it) with neutral
// arguments, or, where a call would end the session or wait on a device,
// the installed class is checked for a body of its own; every such member
// of a seam a floor installs is checked the same way on each link of its
// chain. None may answer with the seam's fallback: no "no está disponible"
// text, no message saying so, and no neutral default in place of the real
// one. A member whose default is the right answer is listed with the
// reason; a new member with a body and no row fails the list's own check.
#include <gtest/gtest.h>

#include "FuentesDelPrograma.h"

#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>

#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdlib>
#include <type_traits>
#include <typeinfo>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ConsultaReportesCuentas.h"
#include "IClasificacionContable.h"
#include "ILectorBarras.h"
#include "ISeleccionCuentaPlan.h"
#include "ISerialesChequeo.h"
#include "InstalacionSobre.h"
#include "LectorHuellas.h"
#include "LectoresIdentificacion.h"
#include "HistorialRegistro.h"
#include "ObservadorRespaldos.h"
#include "ProgramaDePrueba.h"
#include "PruebaConMotor.h"
#include "SeleccionItemBotonera.h"
#include "ServicioVecino.h"
#include "ServiciosAplicacion.h"
#include "ServiciosBancos.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosCaja.h"
#include "ServiciosCertificado.h"
#include "ServiciosCambioMercancia.h"
#include "ServiciosClientes.h"
#include "ServiciosColector.h"
#include "ServiciosCompania.h"
#include "ServiciosCorreoReportes.h"
#include "ServiciosCredenciales.h"
#include "ServiciosCuentas.h"
#include "ServiciosDialogosFichas.h"
#include "ServiciosDinero.h"
#include "ServiciosEntradaSalidaInventario.h"
#include "ServiciosEtiquetas.h"
#include "ServiciosFichas.h"
#include "ServiciosIdentidadFiscal.h"
#include "ServiciosIdentificacion.h"
#include "ServiciosImpExp.h"
#include "ServiciosImpresionTexto.h"
#include "ServiciosInstalados.h"
#include "ServiciosIntercambioMercancia.h"
#include "ServiciosInventario.h"
#include "ServiciosLecturaConteo.h"
#include "ServiciosMantenimientoInventario.h"
#include "ServiciosMonedas.h"
#include "ServiciosNube.h"
#include "ServiciosPerifericos.h"
#include "ServiciosProductosInternet.h"
#include "ServiciosPuntosWeb.h"
#include "ServiciosRegistroFichas.h"
#include "ServiciosReportes.h"
#include "ServiciosSeguridad.h"
#include "ServiciosServidorWeb.h"
#include "ServiciosSincronizacion.h"
#include "ServiciosTags.h"
#include "ServiciosVentanasModulos.h"
#include "clinica/ui/VentanasModulosClinica.h"
#include "IVentanasImagenes.h"
#include "ServiciosCaptcha.h"
#include "almacen/IComandas.h"
#include "balanza/IDialogosBalanza.h"
#include "bancos/IDialogoMovimientoBanco.h"
#include "busqueda/ServiciosBusquedaTouch.h"
#include "caja/IConciliacionCaja.h"
#include "caja/IReportesCierre.h"
#include "cfdi/IEmisionFacturaCFDI.h"
#include "cfdi/IFolioCFDI.h"
#include "cfdi/ITimbradoCFDI.h"
#include "cobros/IVentanasCobro.h"
#include "cola/IImpresionVentaCola.h"
#include "comunes/IVentanasVenta.h"
#include "correlativos/IPedirCorrelativo.h"
#include "cuentas/CambiosMovimientoCuenta.h"
#include "cuentas/IActualizacionSaldosCuenta.h"
#include "cuentas/IComprasCuenta.h"
#include "cuentas/IDescuentoProntoPagoMovimiento.h"
#include "cuentas/IOperacionesEstadoCuenta.h"
#include "cuentas/ITrasPagoCuenta.h"
#include "cuentas/IVentanasPagoCuenta.h"
#include "cuentas/SaldosCuentas.h"
#include "documentos/IRutasEmisionFactura.h"
#include "engine/TablasTemporalesReporte.h"
#include "engine/VentanasReportes.h"
#include "identity/ServiciosConsultaIdentidad.h"
#include "impresora/IColaImpresionFiscal.h"
#include "items/IParametrosServicioItem.h"
#include "lineas/IConsultasRenglon.h"
#include "mercancia/SerialesMercancia.h"
#include "numeracion/IRegistroDocumentoAsignado.h"
#include "ordenes/ICoberturaCuotaServicio.h"
#include "ordenes/IEstimacionComisionServicio.h"
#include "ordenes/IFabricaRenglonesOrdenServicio.h"
#include "ordenes/IHistoriaPaciente.h"
#include "ordenes/IHistorialClinico.h"
#include "ordenes/IVentanaGiros.h"
#include "ordenes/IVentanaPaciente.h"
#include "pagos/ILectorChequePago.h"
#include "pagos/IMovimientosBancoPago.h"
#include "perifericos/ServiciosPuertosOPOS.h"
#include "posteo/ICobroPosteoVenta.h"
#include "precios/ISelectorPrecio.h"
#include "precios/ServiciosPrecioRenglonServicio.h"
#include "preguntas/IDialogosVenta.h"
#include "renglones/IDescriptorServicio.h"
#include "renglones/IEditorInsumosServicio.h"
#include "renglones/IEditorLineaServicio.h"
#include "renglones/IOpcionesInstalacion.h"
#include "renglones/ITasaDeducibleTarjeta.h"
#include "renglones/RegistroRenglonesServicio.h"
#include "reportes/IDialogosReportesFiscales.h"
#include "reportes/IImpresoraNoFiscalCaja.h"
#include "reportes/IReportesExpreso.h"
#include "reportes/IVistaTextoCaja.h"
#include "restaurante/ICuentasRestaurant.h"
#include "restaurante/IImpresoraComandas.h"
#include "restaurante/IProformaFiscal.h"
#include "restaurante/IVentanasRestaurante.h"
#include "seriales/IFabricaVentanaSeriales.h"
#include "seriales/IFormularioDatosSerial.h"
#include "servicios/IAlmacenSeriales.h"
#include "servicios/IComisionesServicio.h"
#include "servicios/IEditorRenglonServicio.h"
#include "servicios/IFabricaRenglonSeriales.h"
#include "servicios/IOrdenesServicio.h"
#include "servicios/ISalidaInsumosOrdenVenta.h"
#include "servicios/IVisorCliente.h"
#include "servicios/IVisorEspera.h"
#include "taxes/ICalculadoraRetencionISLR.h"
#include "touch/IComprobantesCuentaPos03.h"
#include "touch/IImagenesBotonera.h"
#include "venta/ICobrosVenta.h"
#include "venta/IPedidoWebVenta.h"
#include "venta/IPosteoVenta.h"
#include "venta/ServiciosValidacionVenta.h"
#include "ventana/IContabilizacionBancosCaja.h"
#include "web/ITiendaWeb.h"
#include "cuentas/ISaldoAFavorCuenta.h"
#include "typeCostoImportacion.h"

namespace {

// VELMORA_FUENTES has to expand to a string literal, because QStringLiteral builds its data at
// compile time. It is the root folder that Fuentes() reads the sources from, and the coverage test
// prints it when too few seams are found, so a wrong path shows in the failure text.
const QString kFuentes = QStringLiteral(VELMORA_FUENTES);

// The function a virtual member runs on this object (g++ gives it from a
// bound member pointer).
template <class I, class M>
const void* Destino(I& objeto, M I::*miembro) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
  // Binding the member pointer to the object makes g++ read the object's virtual table and give
  // the address of the final overrider, without calling it. That is what lets a row look at a
  // member that would end the session or wait on a device. It is a GNU extension, so the two
  // warnings are silenced for this line alone.
  return reinterpret_cast<const void*>(objeto.*miembro);
#pragma GCC diagnostic pop
}

// What one row has at hand: the installed service, the program's database
// and main window, and what it found wrong.
class Contexto {
 public:
  // The window is the parent that the rows hand to the dialogs they open. It may be null as long
  // as the rows run on this object use propio() alone, as the test of the two detection ways does;
  // propio() touches neither the window nor the database.
  explicit Contexto(QWidget* dueno) : dueno(dueno) {}

  // Borrowed from the running program and not deleted here; the program has to outlive the
  // Contexto.
  QWidget* const dueno;
  // What went wrong, in words. An empty list means the row passes. It grows over the calls made on
  // one Contexto, so two checks on the same object add up, and a row that should be judged alone
  // needs a Contexto of its own.
  QStringList faltas;

  // Dereferences the application's database without a check, so a row may use it only after the
  // program has started. The engine test asserts that the pointer is not null before it runs the
  // first row.
  clsDB& db() { return *Core::BaseDatosAplicacion(); }
  // The syntax of the same database the row gets from db(), so a query built with it fits the
  // engine the test was started on. Rows that pass both to a service must take both from this
  // object.
  const clsSQLSyntaxEngine& sintaxis() { return db().Sintaxis(); }

  // The installed I; its fallback (and a fault) while none is.
  template <class I>
  I& s() {
    std::shared_ptr<I> p = RegistroServicios::instalado<I>();
    if (!p) {
      // The fault is written down before the fallback is fetched, so the row fails even if its
      // call then runs without trouble. The call still goes ahead, because s() has to return a
      // reference to something.
      faltas << QStringLiteral("no hay servicio instalado");
      p = RegistroServicios::obtener<I>();
    }
    // The reference returned below has no owner of its own. Keeping the pointer here holds the
    // object until the Contexto ends, even if the member being called installs another service in
    // its place.
    retenidos_.push_back(p);
    return *p;
  }

  // A member whose default answers a neutral value without a note: the
  // installed class must run a body of its own for it, and so must every
  // link below it when it wraps the ones installed before.
  template <class I, class M>
  void propio(M I::*miembro) {
    // This check looks at the object and does not run the member, so it needs no arguments and has
    // no effects. It works in two stages: first the service the registry hands out, then the links
    // recorded by HistorialRegistro, since a wrapper with a body of its own may simply pass the
    // call down to a link that has none.
    const std::shared_ptr<I> p = RegistroServicios::instalado<I>();
    if (!p) {
      // Without an object there is no virtual table to read, so the check ends here with one
      // fault. Unlike s(), it does not go on with the fallback, which would only add a second
      // fault with the same cause.
      faltas << QStringLiteral("no hay servicio instalado");
      return;
    }
    // Holds the service for as long as the Contexto lives, as s() does.
    retenidos_.push_back(p);
    // The head of the chain gets no exceptions: EslabonesAProposito() is consulted only for the
    // links below. If a class listed there became the installed service itself, its member would
    // be reported here.
    if (EsPredeterminado(*p, miembro))
      faltas << QStringLiteral("el servicio instalado (") + Clase(*p) +
                    QStringLiteral(") responde con el cuerpo predeterminado de la interfaz");
    // Walks the links seen since HistorialRegistro::Empezar(). Recording therefore has to start
    // before the services are installed, or the lower links of a chain would not be looked at.
    for (const std::shared_ptr<I>& eslabon : HistorialRegistro::Vivos<I>()) {
      // The head is recorded too and was judged above, so it is passed over; otherwise a default
      // in it would be reported twice. A link that overrides the member needs nothing more.
      if (eslabon == p || !EsPredeterminado(*eslabon, miembro)) continue;
      const QString clase = Clase(*eslabon);
      // The key is the link's real class joined to the row's member. For the class
      // ServiciosCajaNucleo in the row OfrecerApertura it is
      // "ServiciosCajaNucleo::OfrecerApertura", which is in the table, so that link is let
      // through. The run must set miembro before the row is called; with an empty name no entry of
      // the table can match.
      if (EslabonesAProposito().count((clase + QStringLiteral("::")).toStdString() + MiembroActual())) continue;
      faltas << QStringLiteral("el eslabón ") + clase +
                    QStringLiteral(" de la cadena instalada deja el cuerpo predeterminado");
    }
  }

  // The member a row checks, set by the run.
  std::string miembro;
  // Read by propio() to build the key of a link's exception; it returns a copy of the name the run
  // stored for the current row.
  std::string MiembroActual() const { return miembro; }

  // Links of an installed chain that leave a member to its default because
  // a link above them answers it, with the link that does.
  static const std::map<std::string, const char*>& EslabonesAProposito();

 private:
  template <class I>
  static QString Clase(I& objeto) {
    // __cxa_demangle returns memory taken with malloc, hence std::free as the deleter. The status
    // is required by the call but not read: a null result already says that the name could not be
    // turned into readable form.
    int estado = 0;
    std::unique_ptr<char, void (*)(void*)> n(abi::__cxa_demangle(typeid(objeto).name(), nullptr, nullptr, &estado),
                                             std::free);
    // typeid on a reference to a polymorphic object gives its real class, not the interface I, so
    // the fault names the class that has to change. If demangling failed, the raw name is used
    // rather than none.
    return QString::fromLatin1(n ? n.get() : typeid(objeto).name());
  }

  // Whether the body objeto runs for miembro is the seam's own. A library
  // runs its own copy of an inline body, so the function is told by its
  // name as well as by its address.
  template <class I, class M>
  bool EsPredeterminado(I& objeto, M I::*miembro) {
    // Decides in two steps. If the address equals that of a plain object of the seam, the answer
    // is yes at once. If not, the symbol's name is compared, because a copy of the same inline
    // body in another library has a different address. When no name can be found, the answer is
    // no.
    const void* destino = Destino(objeto, miembro);
    // An abstract seam cannot be built, so there is nothing to compare addresses with and the name
    // alone decides. The test has to be "if constexpr": an ordinary if would still compile the
    // declaration below and fail for abstract types.
    if constexpr (!std::is_abstract_v<I>) {
      I predeterminado;
      if (destino == Destino(predeterminado, miembro)) return true;
    }
    // dladdr looks the address up in the symbols that the loaded binaries export. It gives no name
    // for a function that is not exported, and the check then takes the body to be the
    // implementing class's own. The seams' inline bodies must therefore stay exported, in the
    // test's executable too, for this step to see them.
    Dl_info info{};
    // A function without an exported name is none of the seam's: those
    // have their class's linkage.
    if (!dladdr(destino, &info) || !info.dli_sname) return false;
    // One status variable serves both demangling calls below; the null checks decide, not its
    // value.
    int estado = 0;
    std::unique_ptr<char, void (*)(void*)> legible(abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &estado),
                                                   std::free);
    // A symbol that does not demangle is not a C++ member, so it cannot be the seam's body.
    if (!legible) return false;
    std::unique_ptr<char, void (*)(void*)> clase(abi::__cxa_demangle(typeid(I).name(), nullptr, nullptr, &estado),
                                                 std::free);
    if (!clase) return false;
    // The readable symbol holds class, member and parameters, as in
    // "ISerialesChequeo::Disponible() const". With the prefix "ISerialesChequeo::" removed and the
    // text cut at the first parenthesis, "Disponible" is left; it has no "::", so the body is the
    // seam's.
    const QString funcion = QString::fromLatin1(legible.get());
    // The closing "::" belongs to the prefix, so a class whose name merely begins with the seam's
    // name does not match. The cut at the parenthesis is needed because parameters may carry "::"
    // themselves, as ServiciosBusquedaFichas::PeticionBusqueda does. A nested
    // "SerialesMercancia::Fabrica::Crear" leaves "Fabrica::Crear" for the seam SerialesMercancia
    // and is refused.
    const QString prefijo = QString::fromLatin1(clase.get()) + QStringLiteral("::");
    // The seam's own member, not one of a class nested in it.
    return funcion.startsWith(prefijo) &&
           !funcion.mid(prefijo.size()).section(u'(', 0, 0).contains(QStringLiteral("::"));
  }

 public:
  // For rows that call a member and find its answer wrong, such as an empty title or a false
  // Disponible(). A neutral answer of that kind may come without a note or a message, so the row
  // has to judge it itself.
  void falta(const QString& texto) { faltas << texto; }

 private:
  // Services of any type, held as shared_ptr<void>; each pointer keeps the deleter of its real
  // type. Releasing them with the Contexto matters as well: a service held on here would stay
  // alive after another one replaced it in the registry.
  std::vector<std::shared_ptr<void>> retenidos_;
};

// Exceptions for the links below the head of a chain. The text beside each key names the link that
// gives the real answer; it is for the reader and no check reads it. If that upper link is taken
// away, the lower one may become the head, where the exception no longer applies and the row
// fails.
const std::map<std::string, const char*>& Contexto::EslabonesAProposito() {
  // The keys are compared with the demangled class name, so they must be spelled as typeid gives
  // it, followed by "::" and the member as the row writes it. The table is built on the first use
  // and then shared by all Contextos.
  static const std::map<std::string, const char*> e{
      {"OrdenesServicioVenta::SeleccionarCuotaServicio", "CuotasServicioVentaQt, the instalment window"},
      {"ServiciosCajaNucleo::OfrecerApertura", "ServiciosCajaApertura, the register's opening of a shift"},
      {"ServiciosSincronizacionSQL::EjecutarProceso", "ServiciosSincronizacionVentana, the process window"},
      {"ValidacionVentaAplicacion::ActualizarAbonadosVenta", "ServiciosValidacionVentaAbonados"},
      {"ValidacionVentaAplicacion::EmitirDocumentoGarantia", "ValidacionVentaConGarantia"},
  };
  return e;
}

// One row of the tables. The two names are plain text for the coverage test and the messages,
// while the callable does the work. The compiler does not tie them together, so a row that is
// copied needs all three changed: the names say which member counts as covered, the callable which
// one is really looked at.
struct Llamada {
  // The seam as the header scan spells it: without its namespace, but with the classes around it,
  // as in "SerialesMercancia::Fabrica".
  const char* interfaz;
  const char* miembro;
  // Run once for each engine, inside ProgramaDePrueba::ejecutar. It reports through the Contexto
  // it is given and returns nothing.
  std::function<void(Contexto&)> llamar;
};

using S = QString;
// The text passed where a member asks for one and the row has nothing particular to say. It is
// shared by the rows and const, so a member that writes to its argument needs a variable in the
// row instead.
const QString kNada;

// Every member with a default of an installed seam, called with neutral
// arguments (or, where a call would end the session, change DEF's password
// or wait on a device, checked for a body of the installed class's own).
const std::vector<Llamada>& Llamadas() {
  // Three kinds of row stand here. Some just call the member and leave it to the run to notice a
  // fallback's note or message; some also judge the answer with falta(); the rest use propio(),
  // which calls nothing. When adding one, choose propio() if the call has lasting effects, or if
  // its default is a neutral value that a real answer could equal.
  static const std::vector<Llamada> l{
      // Reports of the accounts.
      {"ConsultaReportesCuentas", "ConsultaEstadoCuenta",
       [](Contexto& c) { c.propio(&ConsultaReportesCuentas::ConsultaEstadoCuenta); }},
      {"ConsultaReportesCuentas", "Disponible",
       [](Contexto& c) {
         // The seam says by this member whether it can be used at all, so false on an installed
         // service is wrong whichever body gave it. The same reasoning holds for the other rows
         // that judge Disponible() by its answer.
         if (!c.s<ConsultaReportesCuentas>().Disponible()) c.falta(S("Disponible() es false"));
       }},
      // Chart of accounts classification.
      {"IClasificacionContable", "Disponible",
       [](Contexto& c) {
         if (!c.s<IClasificacionContable>().Disponible()) c.falta(S("Disponible() es false"));
       }},
      {"IClasificacionContable", "Tipos", [](Contexto& c) { c.s<IClasificacionContable>().Tipos({}); }},
      {"IClasificacionContable", "SubTipos", [](Contexto& c) { c.s<IClasificacionContable>().SubTipos(kNada); }},
      {"IClasificacionContable", "TieneSelector",
       [](Contexto& c) { c.propio(&IClasificacionContable::TieneSelector); }},
      {"IClasificacionContable", "Elegir", [](Contexto& c) { c.propio(&IClasificacionContable::Elegir); }},
      // Picking a ledger account.
      {"ISeleccionCuentaPlan", "Disponible",
       [](Contexto& c) {
         if (!c.s<ISeleccionCuentaPlan>().Disponible()) c.falta(S("Disponible() es false"));
       }},
      {"ISeleccionCuentaPlan", "Crear", [](Contexto& c) { c.propio(&ISeleccionCuentaPlan::Crear); }},
      // Serials of a stock check.
      {"ISerialesChequeo", "Disponible",
       [](Contexto& c) {
         if (!c.s<ISerialesChequeo>().Disponible()) c.falta(S("Disponible() es false"));
       }},
      {"ISerialesChequeo", "Nuevo", [](Contexto& c) { c.propio(&ISerialesChequeo::Nuevo); }},
      {"ISerialesChequeo", "Limpiar", [](Contexto& c) { c.propio(&ISerialesChequeo::Limpiar); }},
      {"ISerialesChequeo", "AgregarRenglon", [](Contexto& c) { c.propio(&ISerialesChequeo::AgregarRenglon); }},
      {"ISerialesChequeo", "MostrarFormSeriales",
       [](Contexto& c) { c.propio(&ISerialesChequeo::MostrarFormSeriales); }},
      {"ISerialesChequeo", "ModoEdicion", [](Contexto& c) { c.propio(&ISerialesChequeo::ModoEdicion); }},
      {"ISerialesChequeo", "TotalSerialesIngresados",
       [](Contexto& c) { c.propio(&ISerialesChequeo::TotalSerialesIngresados); }},
      {"ISerialesChequeo", "AgregarRenglonSeriales",
       [](Contexto& c) { c.propio(&ISerialesChequeo::AgregarRenglonSeriales); }},
      {"ISerialesChequeo", "AdoptarGuardado", [](Contexto& c) { c.propio(&ISerialesChequeo::AdoptarGuardado); }},
      {"ISerialesChequeo", "DescartarGuardado", [](Contexto& c) { c.propio(&ISerialesChequeo::DescartarGuardado); }},
      // The touch till's item picker.
      {"SeleccionItemBotonera", "SeleccionarItemBotonera",
       [](Contexto& c) { c.s<SeleccionItemBotonera>().SeleccionarItemBotonera(false, c.dueno); }},
      // The application.
      {"ServiciosAplicacion", "EsUsuarioDEF",
       [](Contexto& c) {
         // The program is started with DEF's session, so true is the right answer here. A default
         // of false would leave no other trace, which is why the row looks at the result.
         if (!c.s<ServiciosAplicacion>().EsUsuarioDEF(false)) c.falta(S("DEF no es DEF"));
       }},
      {"ServiciosAplicacion", "LiberarAplicacionYTerminar",
       [](Contexto& c) { c.propio(&ServiciosAplicacion::LiberarAplicacionYTerminar); }},
      {"ServiciosBancos", "MostrarBancosCompania",
       [](Contexto& c) { c.s<ServiciosBancos>().MostrarBancosCompania(false); }},
      // Search windows of the cards.
      {"ServiciosBusquedaFichas", "MostrarVentanaBusqueda",
       [](Contexto& c) {
         // The search gets a real query on a table of the installation, so the service has
         // something valid to show. The text picked comes back in r, which is not judged: on a new
         // installation, picking nothing is a proper outcome.
         ServiciosBusquedaFichas::PeticionBusqueda p;
         p.sql = S("SELECT idCliente, Descripcion FROM Clientes");
         p.origen = c.dueno;
         QString r;
         c.s<ServiciosBusquedaFichas>().MostrarVentanaBusqueda(p, r, nullptr);
       }},
      {"ServiciosBusquedaFichas", "FormPedirElemento",
       [](Contexto& c) {
         ServiciosBusquedaFichas::PeticionElemento p;
         // The key field has to be one of the columns that the fill query selects; here both name
         // idCliente.
         p.campoClave = S("idCliente");
         p.sqlLlenar = S("SELECT idCliente, Descripcion FROM Clientes");
         p.padre = c.dueno;
         QString r;
         c.s<ServiciosBusquedaFichas>().FormPedirElemento(p, r);
       }},
      {"ServiciosBusquedaFichas", "AbrirFichaCombo",
       [](Contexto& c) { c.propio(&ServiciosBusquedaFichas::AbrirFichaCombo); }},
      {"ServiciosBusquedaFichas", "CadenaBusquedaFicha",
       [](Contexto& c) {
         // The trailing braces stand for empty arguments. What is judged is that some query comes
         // back for card 1; its wording is left to the tests of the cards.
         if (c.s<ServiciosBusquedaFichas>().CadenaBusquedaFicha(1, kNada, true, kNada, {}, {}, {}, {}).isEmpty())
           c.falta(S("la consulta de la ficha 1 está vacía"));
       }},
      // The cash drawer's session (a chain of wrappers).
      {"ServiciosCaja", "ContarDinero", [](Contexto& c) { c.s<ServiciosCaja>().ContarDinero(c.dueno); }},
      {"ServiciosCaja", "CajaEstacion", [](Contexto& c) { c.s<ServiciosCaja>().CajaEstacion(false); }},
      {"ServiciosCaja", "EstadoCaja", [](Contexto& c) { c.s<ServiciosCaja>().EstadoCaja(S("NOEXISTE")); }},
      {"ServiciosCaja", "OfrecerApertura", [](Contexto& c) { c.propio(&ServiciosCaja::OfrecerApertura); }},
      {"ServiciosCambioMercancia", "CambiarMercanciaMismoPrecio",
       [](Contexto& c) {
         // The text of the error is received but not looked at. With empty lists and a zero amount
         // the service may well refuse, and a refusal in its own words is a real answer; the run's
         // check is whether the fallback spoke.
         QString error;
         c.s<ServiciosCambioMercancia>().CambiarMercanciaMismoPrecio({}, {}, Monto(), c.dueno, c.db(), error);
       }},
      {"ServiciosClientes", "InfoFiscalCliente",
       [](Contexto& c) {
         // The result is tested for being there, with the country code in capitals. It is asked of
         // the installed service, so a null answer means that the installation knows no fiscal
         // data for that country.
         if (!c.s<ServiciosClientes>().InfoFiscalCliente(S("VE"))) c.falta(S("ningún dato fiscal para VE"));
       }},
      {"ServiciosColector", "VentanaAdquirir", [](Contexto& c) { c.s<ServiciosColector>().VentanaAdquirir(c.dueno); }},
      // The session's company.
      {"ServiciosCompania", "SeleccionarCompaniaSesion",
       [](Contexto& c) { c.propio(&ServiciosCompania::SeleccionarCompaniaSesion); }},
      {"ServiciosCompania", "SeleccionarCompania",
       [](Contexto& c) {
         // Both variables are there because the member writes its outcome into them. Whether a
         // company was accepted is not judged, only whether a fallback answered.
         bool acepto = false;
         QString sede;
         c.s<ServiciosCompania>().SeleccionarCompania(acepto, true, true, kNada, sede);
       }},
      {"ServiciosCompania", "NumeroCompanias",
       [](Contexto& c) {
         // A session is open when the rows run, so at least one company must exist. Zero would be
         // a neutral default and not a possible state of the program.
         if (c.s<ServiciosCompania>().NumeroCompanias() < 1) c.falta(S("ninguna compañía"));
       }},
      {"ServiciosCompania", "DatosCompania",
       [](Contexto& c) {
         // The code of the session's company is the field that tells a filled record from a
         // default-made one; a record without it is reported.
         if (c.s<ServiciosCompania>().DatosCompania().idCompania.isEmpty()) c.falta(S("la compañía no tiene código"));
       }},
      {"ServiciosCompania", "RetieneIVAAProveedores",
       [](Contexto& c) { c.propio(&ServiciosCompania::RetieneIVAAProveedores); }},
      {"ServiciosCompania", "LeerRetieneIVAAProveedores",
       [](Contexto& c) { c.propio(&ServiciosCompania::LeerRetieneIVAAProveedores); }},
      {"ServiciosCompania", "HayOtrasCompaniasActivas",
       [](Contexto& c) { c.propio(&ServiciosCompania::HayOtrasCompaniasActivas); }},
      {"ServiciosCompania", "IncluirTodasLasCompanias",
       [](Contexto& c) { c.propio(&ServiciosCompania::IncluirTodasLasCompanias); }},
      {"ServiciosCompania", "EstablecerValorSede",
       [](Contexto& c) { c.propio(&ServiciosCompania::EstablecerValorSede); }},
      {"ServiciosCompania", "ValorSede",
       [](Contexto& c) {
         // The key is one that should not exist, so the four output variables may come back
         // unchanged. That is a proper answer for an unknown key, and the row therefore does not
         // look at them.
         qint32 tipo = 0, largo = 0;
         QString texto, ruta;
         c.s<ServiciosCompania>().ValorSede(S("NOEXISTE"), tipo, texto, largo, ruta);
       }},
      {"ServiciosCorreoReportes", "EnviarCorreo",
       [](Contexto& c) { c.propio(&ServiciosCorreoReportes::EnviarCorreo); }},
      {"ServiciosCorreoReportes", "CorreoGerencialListo",
       [](Contexto& c) { c.propio(&ServiciosCorreoReportes::CorreoGerencialListo); }},
      {"ServiciosCredenciales", "EditarCredencialesUsuario",
       [](Contexto& c) { c.propio(&ServiciosCredenciales::EditarCredencialesUsuario); }},
      // Accounts (a chain of wrappers).
      {"ServiciosCuentas", "RefrescarSaldosCuentas",
       [](Contexto& c) { c.s<ServiciosCuentas>().RefrescarSaldosCuentas(false, c.dueno); }},
      {"ServiciosCuentas", "AdelantoCliente",
       [](Contexto& c) { c.s<ServiciosCuentas>().AdelantoCliente(S("NOEXISTE"), Monto(), kNada, c.dueno); }},
      {"ServiciosCuentas", "NuevoPagoProveedor",
       [](Contexto& c) { c.s<ServiciosCuentas>().NuevoPagoProveedor(0, S("NOEXISTE"), c.dueno); }},
      {"ServiciosCuentas", "AdelantoClienteVinculado",
       [](Contexto& c) {
         // The callback stands for the work tied to the advance and says yes to whatever it is
         // given. The customer code does not exist and the amount is zero, so the row is about who
         // answers, not about making an advance.
         c.s<ServiciosCuentas>().AdelantoClienteVinculado(S("NOEXISTE"), Monto(), kNada, c.dueno,
                                                          [](clsDB&, qint32) { return true; });
       }},
      {"ServiciosDialogosFichas", "PedirLista",
       [](Contexto& c) {
         bool acepto = false;
         c.s<ServiciosDialogosFichas>().PedirLista(c.dueno, false, acepto);
       }},
      // Currencies and prices.
      {"ServiciosDinero", "ObtenerFactorCambio",
       [](Contexto& c) {
         // Everything the member may write needs a variable of its own. Of all of them only the
         // returned flag is judged: a new installation already has its local currency, so false
         // means that the currencies were not really read.
         QString codigo, simbolo;
         Monto factor;
         bool local = false, extranjera = false;
         if (!c.s<ServiciosDinero>().ObtenerFactorCambio(codigo, factor, true, simbolo, local, false, extranjera))
           c.falta(S("sin moneda local"));
       }},
      {"ServiciosDinero", "UbicarPrecio", [](Contexto& c) { c.propio(&ServiciosDinero::UbicarPrecio); }},
      {"ServiciosDinero", "CostoImportacionVacio",
       [](Contexto& c) { c.propio(&ServiciosDinero::CostoImportacionVacio); }},
      {"ServiciosDinero", "ObtenerTasaDeCambio", [](Contexto& c) { c.propio(&ServiciosDinero::ObtenerTasaDeCambio); }},
      {"ServiciosDinero", "ActualizarCostoCompuestos",
       [](Contexto& c) { c.propio(&ServiciosDinero::ActualizarCostoCompuestos); }},
      {"ServiciosEntradaSalidaInventario", "ValidarEntradaSalidaInventario",
       [](Contexto& c) { c.propio(&ServiciosEntradaSalidaInventario::ValidarEntradaSalidaInventario); }},
      // Labels.
      {"ServiciosEtiquetas", "EstablecerNaturaleza",
       [](Contexto& c) { c.propio(&ServiciosEtiquetas::EstablecerNaturaleza); }},
      {"ServiciosEtiquetas", "FormConfigurar", [](Contexto& c) { c.s<ServiciosEtiquetas>().FormConfigurar(c.dueno); }},
      {"ServiciosEtiquetas", "ControlBarcode", [](Contexto& c) { c.propio(&ServiciosEtiquetas::ControlBarcode); }},
      {"ServiciosEtiquetas", "VentanaImprimirEtiquetas",
       [](Contexto& c) {
         // The options are the type's own defaults, so the window gets no special setting from the
         // row. The window that opens is recorded by the run, and its text is searched for the
         // words of a fallback.
         ServiciosEtiquetas::Opciones o;
         c.s<ServiciosEtiquetas>().VentanaImprimirEtiquetas(c.dueno, o, 0, false);
       }},
      {"ServiciosEtiquetas", "CompletarCamposEtiqueta",
       [](Contexto& c) { c.propio(&ServiciosEtiquetas::CompletarCamposEtiqueta); }},
      {"ServiciosEtiquetas", "Cola_AgregarEtiqueta",
       [](Contexto& c) { c.propio(&ServiciosEtiquetas::Cola_AgregarEtiqueta); }},
      {"ServiciosEtiquetas", "IniciarImpresion", [](Contexto& c) { c.propio(&ServiciosEtiquetas::IniciarImpresion); }},
      {"ServiciosEtiquetas", "ImprimirSimpleItem",
       [](Contexto& c) { c.s<ServiciosEtiquetas>().ImprimirSimpleItem(c.dueno, S("NOEXISTE"), kNada, kNada, 0); }},
      {"ServiciosEtiquetas", "VistaPrevia", [](Contexto& c) { c.propio(&ServiciosEtiquetas::VistaPrevia); }},
      // Cards.
      {"ServiciosFichas", "AbrirFichaPorNumero",
       [](Contexto& c) {
         // Card 1 is opened through the installed card service with the main window as parent. If
         // the service could not open cards, its message would reach the run's list of messages.
         PeticionFicha p;
         p.numero = 1;
         p.padre = c.dueno;
         c.s<ServiciosFichas>().AbrirFichaPorNumero(p);
       }},
      {"ServiciosFichas", "RevisarFicha", [](Contexto& c) { c.s<ServiciosFichas>().RevisarFicha(1, 1, c.dueno); }},
      {"ServiciosIdentidadFiscal", "FormatoImpreso",
       [](Contexto& c) { c.propio(&ServiciosIdentidadFiscal::FormatoImpreso); }},
      {"ServiciosIdentidadFiscal", "Crear",
       [](Contexto& c) {
         // The code is in small letters here and in capitals in the row of InfoFiscalCliente, so
         // the two rows also cover both spellings. The object made is tested for being there and
         // then dropped.
         if (!c.s<ServiciosIdentidadFiscal>().Crear(S("ve"))) c.falta(S("ninguna identidad fiscal para ve"));
       }},
      // Readers of cards, bar codes and fingerprints.
      {"ServiciosIdentificacion", "CrearLectores", [](Contexto& c) { c.s<ServiciosIdentificacion>().CrearLectores(); }},
      {"ServiciosIdentificacion", "EsperarLecturaTarjeta",
       [](Contexto& c) { c.propio(&ServiciosIdentificacion::EsperarLecturaTarjeta); }},
      {"ServiciosIdentificacion", "CrearLectorBarras",
       [](Contexto& c) { c.s<ServiciosIdentificacion>().CrearLectorBarras(c.dueno); }},
      {"ServiciosIdentificacion", "CrearLectorHuellas",
       [](Contexto& c) { c.s<ServiciosIdentificacion>().CrearLectorHuellas(); }},
      {"ServiciosImpExp", "VentanaImpExp", [](Contexto& c) { c.s<ServiciosImpExp>().VentanaImpExp(kNada, c.dueno); }},
      {"ServiciosImpresionTexto", "Emulaciones",
       [](Contexto& c) {
         // An empty list is what a neutral default would give, and it raises neither a note nor a
         // message; hence the explicit test.
         if (c.s<ServiciosImpresionTexto>().Emulaciones().isEmpty()) c.falta(S("ninguna emulación"));
       }},
      {"ServiciosImpresionTexto", "EditarEmulacion",
       [](Contexto& c) { c.s<ServiciosImpresionTexto>().EditarEmulacion(c.dueno, 0, false); }},
      // Goods exchanged with the cloud service.
      {"ServiciosIntercambioMercancia", "Disponible",
       [](Contexto& c) {
         if (!c.s<ServiciosIntercambioMercancia>().Disponible()) c.falta(S("Disponible() es false"));
       }},
      {"ServiciosIntercambioMercancia", "Capacidades",
       [](Contexto& c) { c.propio(&ServiciosIntercambioMercancia::Capacidades); }},
      {"ServiciosIntercambioMercancia", "ConsultarEntradaVenta",
       [](Contexto& c) { c.propio(&ServiciosIntercambioMercancia::ConsultarEntradaVenta); }},
      {"ServiciosIntercambioMercancia", "ConsultarEntradaPedido",
       [](Contexto& c) { c.propio(&ServiciosIntercambioMercancia::ConsultarEntradaPedido); }},
      {"ServiciosIntercambioMercancia", "EnviarEntradaInventario",
       [](Contexto& c) { c.propio(&ServiciosIntercambioMercancia::EnviarEntradaInventario); }},
      // Stock (a chain of wrappers).
      {"ServiciosInventario", "SolicitarCapa",
       [](Contexto& c) {
         // The stock rows use the code NOEXISTE for the item, so the members run their real
         // look-ups without finding anything to change. Database and syntax come from the same
         // Contexto and belong together.
         c.s<ServiciosInventario>().SolicitarCapa(S("NOEXISTE"), kNada, kNada, c.db(), c.sintaxis());
       }},
      {"ServiciosInventario", "UnidadPrincipalItem",
       [](Contexto& c) { c.s<ServiciosInventario>().UnidadPrincipalItem(S("NOEXISTE"), c.db(), c.sintaxis()); }},
      {"ServiciosInventario", "ActualizarCostoItemUnidadCapa",
       [](Contexto& c) {
         // A zero cost, an import cost made by default and an item that does not exist: enough for
         // the call to go through the whole chain of wrappers, with no stock row of a real item
         // behind it.
         c.s<ServiciosInventario>().ActualizarCostoItemUnidadCapa(S("NOEXISTE"), kNada, kNada, kNada, Monto(),
                                                                  typeCostoImportacion{}, false, c.db(), c.sintaxis());
       }},
      {"ServiciosInventario", "InsertarAjusteSistema",
       [](Contexto& c) {
         // The difference and the identifier are written by the member. They start at zero and are
         // not judged, since neither the item nor the second code exists.
         Monto diferencia;
         qint32 id = 0;
         c.s<ServiciosInventario>().InsertarAjusteSistema(S("NOEXISTE"), S("NOEXISTE"), Monto(), kNada, kNada, kNada,
                                                          diferencia, kNada, id, Monto(), 0, c.db(), c.sintaxis());
       }},
      {"ServiciosInventario", "CompletarInfoItemInvCapa",
       [](Contexto& c) {
         c.s<ServiciosInventario>().CompletarInfoItemInvCapa(S("NOEXISTE"), kNada, kNada, kNada, false, c.db(),
                                                             c.sintaxis());
       }},
      {"ServiciosInventario", "RegistroExistenciaOK",
       [](Contexto& c) {
         // The member fills in type, unit and quantity, so they need to be variables. Finding no
         // stock record for an unknown item is a valid result and is not reported.
         qint32 tipo = 0;
         QString unidad;
         Monto cantidad;
         c.s<ServiciosInventario>().RegistroExistenciaOK(S("NOEXISTE"), S("NOEXISTE"), tipo, unidad, kNada, kNada,
                                                         cantidad, c.db(), c.sintaxis());
       }},
      {"ServiciosInventario", "RecalcularCostoPromedio",
       [](Contexto& c) { c.s<ServiciosInventario>().RecalcularCostoPromedio(S("NOEXISTE"), false, c.dueno); }},
      {"ServiciosInventario", "RecalcularMinimos",
       [](Contexto& c) { c.s<ServiciosInventario>().RecalcularMinimos(c.dueno); }},
      {"ServiciosInventario", "VerificarInstantaneaDiaria",
       [](Contexto& c) { c.s<ServiciosInventario>().VerificarInstantaneaDiaria(0); }},
      {"ServiciosInventario", "CrearDepositosPredeterminados",
       [](Contexto& c) { c.s<ServiciosInventario>().CrearDepositosPredeterminados(kNada); }},
      {"ServiciosLecturaConteo", "Disponible",
       [](Contexto& c) {
         if (!c.s<ServiciosLecturaConteo>().Disponible()) c.falta(S("Disponible() es false"));
       }},
      {"ServiciosLecturaConteo", "LeerArchivo",
       [](Contexto& c) {
         // The rows read, the reference and the error come back through these three. No file is
         // named, so what the service does depends on its own window; the run looks at whether
         // that window, or a message, is the fallback's.
         QList<FilaConteo> filas;
         QString referencia, error;
         c.s<ServiciosLecturaConteo>().LeerArchivo(c.dueno, filas, referencia, error);
       }},
      {"ServiciosLecturaConteo", "RegistrarAplicado",
       [](Contexto& c) { c.propio(&ServiciosLecturaConteo::RegistrarAplicado); }},
      {"ServiciosMantenimientoInventario", "RepararCantidades",
       [](Contexto& c) { c.propio(&ServiciosMantenimientoInventario::RepararCantidades); }},
      {"ServiciosMantenimientoInventario", "RecalcularMinimos",
       [](Contexto& c) { c.propio(&ServiciosMantenimientoInventario::RecalcularMinimos); }},
      {"ServiciosMonedas", "RefrescarMonedaCompania",
       [](Contexto& c) { c.s<ServiciosMonedas>().RefrescarMonedaCompania(); }},
      {"ServiciosMonedas", "MonedaActual",
       [](Contexto& c) {
         // The session has its company's currency, so an empty name can only come from a body that
         // did not read it.
         if (c.s<ServiciosMonedas>().MonedaActual().isEmpty()) c.falta(S("sin moneda"));
       }},
      // The cloud service (a wrapper over the client).
      {"ServiciosNube", "ProbarInicioDeSesion", [](Contexto& c) { c.propio(&ServiciosNube::ProbarInicioDeSesion); }},
      {"ServiciosNube", "DescargarCorteInventario",
       [](Contexto& c) { c.propio(&ServiciosNube::DescargarCorteInventario); }},
      {"ServiciosNube", "RefrescarCapacidades",
       [](Contexto& c) {
         // Both flags are written by the service. They stay false when the cloud service gives
         // nothing for the empty credentials, and that is accepted; a note from the fallback is
         // not.
         bool organizacion = false, homologado = false;
         c.s<ServiciosNube>().RefrescarCapacidades(kNada, kNada, organizacion, homologado);
       }},
      {"ServiciosNube", "ProcesarVCloudHomologar",
       [](Contexto& c) { c.s<ServiciosNube>().ProcesarVCloudHomologar(c.dueno); }},
      {"ServiciosNube", "ProcesarVCloudMontarHistorico",
       [](Contexto& c) { c.s<ServiciosNube>().ProcesarVCloudMontarHistorico(c.dueno); }},
      {"ServiciosNube", "EsServidorVWeb", [](Contexto& c) { c.s<ServiciosNube>().EsServidorVWeb(); }},
      {"ServiciosNube", "ExportarTablaSimple",
       [](Contexto& c) {
         // The table and the column are real ones, so the export has a valid query to make. The
         // same name serves as the first and the second argument.
         c.s<ServiciosNube>().ExportarTablaSimple(S("Clientes"), S("Clientes"), {S("idCliente")}, c.dueno, kNada);
       }},
      {"ServiciosNube", "ComprobarTransmisionAutomatica",
       [](Contexto& c) { c.s<ServiciosNube>().ComprobarTransmisionAutomatica(); }},
      {"ServiciosNube", "TransmitirDespuesDeVenta",
       [](Contexto& c) { c.s<ServiciosNube>().TransmitirDespuesDeVenta(false); }},
      {"ServiciosNube", "EjecutarTransmisionSegundoPlano",
       [](Contexto& c) { c.propio(&ServiciosNube::EjecutarTransmisionSegundoPlano); }},
      {"ServiciosNube", "ObtenerLoteAbierto",
       [](Contexto& c) {
         // The company's data is copied, so both codes come from a single reading and do not
         // depend on the service that gave them. The batch asked for is then that of the session's
         // own company and branch.
         const typeDatosCompania d = Servicio<ServiciosCompania>()->DatosCompania();
         c.s<ServiciosNube>().ObtenerLoteAbierto(c.db(), d.idCompania, d.idCompaniaSede);
       }},
      {"ServiciosNube", "AbrirNuevoLote", [](Contexto& c) { c.propio(&ServiciosNube::AbrirNuevoLote); }},
      {"ServiciosNube", "IntercambioAutorizado", [](Contexto& c) { c.s<ServiciosNube>().IntercambioAutorizado(); }},
      // Devices of the workstation.
      {"ServiciosPerifericos", "DetectarTipoGaveta",
       [](Contexto& c) {
         // Called for its note or message and then checked for its body as well. Finding no drawer
         // is a normal answer on a machine without one, so the value alone could not tell the real
         // service from a default.
         c.s<ServiciosPerifericos>().DetectarTipoGaveta();
         c.propio(&ServiciosPerifericos::DetectarTipoGaveta);
       }},
      {"ServiciosPerifericos", "AbrirGaveta", [](Contexto& c) { c.s<ServiciosPerifericos>().AbrirGaveta(true, true); }},
      {"ServiciosPerifericos", "DetectarVisor", [](Contexto& c) { c.propio(&ServiciosPerifericos::DetectarVisor); }},
      {"ServiciosPerifericos", "Actualizar", [](Contexto& c) { c.propio(&ServiciosPerifericos::Actualizar); }},
      {"ServiciosPerifericos", "VentanaOpcionesDisplay",
       [](Contexto& c) { c.s<ServiciosPerifericos>().VentanaOpcionesDisplay(c.dueno); }},
      {"ServiciosPerifericos", "EntradaPOS", [](Contexto& c) { c.propio(&ServiciosPerifericos::EntradaPOS); }},
      {"ServiciosPerifericos", "VisorIdle", [](Contexto& c) { c.propio(&ServiciosPerifericos::VisorIdle); }},
      {"ServiciosPerifericos", "disponibleOPOS", [](Contexto& c) { c.propio(&ServiciosPerifericos::disponibleOPOS); }},
      {"ServiciosPerifericos", "DefinidoOPOS",
       [](Contexto& c) {
         // The name found is written here and not judged, because a workstation without devices
         // has none to give.
         QString nombre;
         c.s<ServiciosPerifericos>().DefinidoOPOS(0, nombre, 0, S("VELMORA"));
       }},
      {"ServiciosPerifericos", "DefinirOPOS", [](Contexto& c) { c.propio(&ServiciosPerifericos::DefinirOPOS); }},
      {"ServiciosPerifericos", "RealizarDignostico",
       [](Contexto& c) { c.s<ServiciosPerifericos>().RealizarDignostico(c.dueno); }},
      {"ServiciosPerifericos", "ShowPrinter", [](Contexto& c) { c.propio(&ServiciosPerifericos::ShowPrinter); }},
      {"ServiciosProductosInternet", "BuscarProducto",
       [](Contexto& c) { c.propio(&ServiciosProductosInternet::BuscarProducto); }},
      {"ServiciosPuntosWeb", "MarcarItemModificadoPuntos",
       [](Contexto& c) { c.propio(&ServiciosPuntosWeb::MarcarItemModificadoPuntos); }},
      // What each card is.
      {"ServiciosRegistroFichas", "TituloFicha",
       [](Contexto& c) {
         // Card 1 exists in the program, so its title cannot be empty. An empty text is the kind
         // of neutral answer that the run's other checks would not notice.
         if (c.s<ServiciosRegistroFichas>().TituloFicha(1).isEmpty()) c.falta(S("la ficha 1 no tiene título"));
       }},
      {"ServiciosRegistroFichas", "CadenaBusquedaFicha",
       [](Contexto& c) { c.propio(&ServiciosRegistroFichas::CadenaBusquedaFicha); }},
      {"ServiciosRegistroFichas", "CadenaExisteRegistro",
       [](Contexto& c) {
         // Card 0, the customers'.
         if (c.s<ServiciosRegistroFichas>().CadenaExisteRegistro(0, S("X")).isEmpty()) c.falta(S("consulta vacía"));
       }},
      {"ServiciosRegistroFichas", "TablaClaveFicha",
       [](Contexto& c) {
         // The table and its key field come back through these two. The returned flag is enough
         // for the row: false says that the card's table is not known.
         QString tabla, campo;
         if (!c.s<ServiciosRegistroFichas>().TablaClaveFicha(1, tabla, campo)) c.falta(S("la ficha 1 no tiene tabla"));
       }},
      {"ServiciosReportes", "LanzadorReporte", [](Contexto& c) { c.s<ServiciosReportes>().LanzadorReporte(c.dueno); }},
      {"ServiciosReportes", "VentanaOpcionesReporte",
       [](Contexto& c) { c.s<ServiciosReportes>().VentanaOpcionesReporte(c.dueno); }},
      // The session's security.
      {"ServiciosSeguridad", "VerificarPermiso",
       [](Contexto& c) {
         // The session's own user is asked about a permission he must hold. A default that refuses
         // would look like an ordinary denial, so the refusal is reported for DEF in particular.
         if (!c.s<ServiciosSeguridad>().VerificarPermiso(1, S("DEF"), S("VELMORA"), false, true))
           c.falta(S("DEF no tiene el permiso 1"));
       }},
      {"ServiciosSeguridad", "IniciarSesionUsuario",
       [](Contexto& c) { c.propio(&ServiciosSeguridad::IniciarSesionUsuario); }},
      {"ServiciosSeguridad", "ComprobarClaveUsuario",
       [](Contexto& c) {
         // The password is the one that ProgramaDePrueba uses for DEF, taken from its constant so
         // that the two cannot drift apart. Recognising it shows that the installed service really
         // compares it with the stored user.
         if (!c.s<ServiciosSeguridad>().ComprobarClaveUsuario(S("DEF"),
                                                              QString::fromLatin1(ProgramaDePrueba::kClaveDEF)))
           c.falta(S("la contraseña de DEF no se reconoce"));
       }},
      {"ServiciosSeguridad", "EstablecerClaveUsuario",
       [](Contexto& c) { c.propio(&ServiciosSeguridad::EstablecerClaveUsuario); }},
      {"ServiciosSeguridad", "CambiarCredencialesUsuarioActual",
       [](Contexto& c) { c.propio(&ServiciosSeguridad::CambiarCredencialesUsuarioActual); }},
      {"ServiciosSeguridad", "UsuarioTieneClave",
       [](Contexto& c) { c.s<ServiciosSeguridad>().UsuarioTieneClave(S("DEF")); }},
      {"ServiciosSeguridad", "FechaHoraServidor",
       [](Contexto& c) {
         // A default-made date is invalid in Qt, so isValid() tells a time that was read from a
         // neutral value.
         if (!c.s<ServiciosSeguridad>().FechaHoraServidor(false).isValid()) c.falta(S("sin fecha del servidor"));
       }},
      {"ServiciosSeguridad", "RegistrarEvento", [](Contexto& c) { c.propio(&ServiciosSeguridad::RegistrarEvento); }},
      {"ServiciosSeguridad", "EsUsuarioAdministrador",
       [](Contexto& c) { c.s<ServiciosSeguridad>().EsUsuarioAdministrador(S("DEF")); }},
      {"ServiciosSeguridad", "ConfirmarUsoUsuarioDEF",
       [](Contexto& c) { c.propio(&ServiciosSeguridad::ConfirmarUsoUsuarioDEF); }},
      {"ServiciosSeguridad", "VendedorAsignado", [](Contexto& c) { c.propio(&ServiciosSeguridad::VendedorAsignado); }},
      {"ServiciosSeguridad", "EditarCredencialesUsuario",
       [](Contexto& c) { c.propio(&ServiciosSeguridad::EditarCredencialesUsuario); }},
      {"ServiciosSeguridad", "ObtenerClaveUsuario",
       [](Contexto& c) { c.propio(&ServiciosSeguridad::ObtenerClaveUsuario); }},
      // The web server's points.
      {"ServiciosServidorWeb", "TextoUltimoLoteRecibido",
       [](Contexto& c) { c.propio(&ServiciosServidorWeb::TextoUltimoLoteRecibido); }},
      {"ServiciosServidorWeb", "TextoSesionActiva",
       [](Contexto& c) { c.propio(&ServiciosServidorWeb::TextoSesionActiva); }},
      {"ServiciosServidorWeb", "AsignarListasDePreciosPunto",
       [](Contexto& c) { c.s<ServiciosServidorWeb>().AsignarListasDePreciosPunto(S("NOEXISTE"), c.dueno); }},
      {"ServiciosServidorWeb", "SeleccionarPuntosItem",
       [](Contexto& c) { c.propio(&ServiciosServidorWeb::SeleccionarPuntosItem); }},
      // Synchronisation (a wrapper over the SQL one).
      {"ServiciosSincronizacion", "EjecutarProceso",
       [](Contexto& c) { c.propio(&ServiciosSincronizacion::EjecutarProceso); }},
      {"ServiciosTags", "TextoTags", [](Contexto& c) { c.propio(&ServiciosTags::TextoTags); }},
      {"ServiciosTags", "EditarTags", [](Contexto& c) { c.propio(&ServiciosTags::EditarTags); }},
      {"ServiciosTags", "ExisteRegistro", [](Contexto& c) { c.propio(&ServiciosTags::ExisteRegistro); }},
      // The windows of the modules (a chain, one link a module).
      {"ServiciosVentanasModulos", "CrearPuntoDeVenta",
       [](Contexto& c) { delete c.s<ServiciosVentanasModulos>().CrearPuntoDeVenta(); }},
      {"ServiciosVentanasModulos", "VentasEnEsperaPuntoDeVenta",
       [](Contexto& c) {
         // Asked of the point of sale the main window keeps.
         std::unique_ptr<QWidget> hub(c.s<ServiciosVentanasModulos>().CrearPuntoDeVenta());
         // The window is made and owned by this row and goes away at its end. The question about
         // waiting sales is asked of that window, so it has to be a point of sale made by the same
         // installed service, not the main window.
         c.s<ServiciosVentanasModulos>().VentasEnEsperaPuntoDeVenta(hub.get());
       }},
      {"ServiciosVentanasModulos", "MostrarVentanaImpresoraFiscal",
       [](Contexto& c) { c.s<ServiciosVentanasModulos>().MostrarVentanaImpresoraFiscal(c.dueno); }},
      {"ServiciosVentanasModulos", "VerificarIMEI",
       [](Contexto& c) { c.s<ServiciosVentanasModulos>().VerificarIMEI(c.dueno, S("490154203237518")); }},
      {"ServiciosVentanasModulos", "MostrarCFDI",
       [](Contexto& c) { c.s<ServiciosVentanasModulos>().MostrarCFDI(c.dueno); }},
      {"ServiciosVentanasModulos", "MostrarBrowseServicios",
       [](Contexto& c) { c.s<ServiciosVentanasModulos>().MostrarBrowseServicios(c.dueno); }},
      {"ServiciosVentanasModulos", "MostrarMaterialTecnico",
       [](Contexto& c) { c.s<ServiciosVentanasModulos>().MostrarMaterialTecnico(c.dueno); }},
      {"ServiciosVentanasModulos", "AgregarEvento",
       [](Contexto& c) { c.s<ServiciosVentanasModulos>().AgregarEvento(c.dueno); }},
      {"ServiciosVentanasModulos", "ClaveDEFPuntos",
       [](Contexto& c) { c.s<ServiciosVentanasModulos>().ClaveDEFPuntos(c.dueno); }},
      {"ServiciosVentanasModulos", "VentanaConexionesPendientes",
       [](Contexto& c) { c.s<ServiciosVentanasModulos>().VentanaConexionesPendientes(c.dueno); }},
      {"ServiciosVentanasModulos", "EditarCatalogoWeb",
       [](Contexto& c) { c.s<ServiciosVentanasModulos>().EditarCatalogoWeb(c.dueno); }},
      {"ServiciosVentanasModulos", "VentanaPedidosWeb",
       [](Contexto& c) { c.s<ServiciosVentanasModulos>().VentanaPedidosWeb(c.dueno); }},
      {"ServiciosVentanasModulos", "AbrirArchivoFueraDeLinea",
       [](Contexto& c) { c.s<ServiciosVentanasModulos>().AbrirArchivoFueraDeLinea(c.dueno); }},
      {"ServiciosVentanasModulos", "MostrarVentanaClinica",
       [](Contexto& c) {
         // One window of the clinic stands for the member; the row checks that some link of the
         // chain answers it. The other clinic windows do not get a row here, since rows are
         // counted by member and not by argument.
         c.s<ServiciosVentanasModulos>().MostrarVentanaClinica(VentanasModulosClinica::kAgenda, c.dueno);
       }},
  };
  // The reference stays valid for the whole process. The engine test copies the rows, while the
  // coverage test reads them in place.
  return l;
}

// The same for the seams a floor offers the others: each default member of
// an installed one has a body of the installed class's own.
const std::vector<Llamada>& LlamadasPisos() {
  // All of these rows use propio(), so none of the floors' members is run and no arguments are
  // needed. The order is free. A member taken by its address like this must not be overloaded, or
  // the compiler cannot tell which one is meant.
  static const std::vector<Llamada> l{
      {"IComprobantesCuentaPos03", "ImprimirProforma",
       [](Contexto& c) { c.propio(&IComprobantesCuentaPos03::ImprimirProforma); }},
      {"IComprobantesCuentaPos03", "ImprimirAnulacion",
       [](Contexto& c) { c.propio(&IComprobantesCuentaPos03::ImprimirAnulacion); }},
      {"IParametrosServicioItem", "Disponible", [](Contexto& c) { c.propio(&IParametrosServicioItem::Disponible); }},
      {"IParametrosServicioItem", "Mostrar", [](Contexto& c) { c.propio(&IParametrosServicioItem::Mostrar); }},
      {"ISelectorPrecio", "Atendido", [](Contexto& c) { c.propio(&ISelectorPrecio::Atendido); }},
      {"ISelectorPrecio", "Elegir", [](Contexto& c) { c.propio(&ISelectorPrecio::Elegir); }},
      {"ISelectorPrecio", "PedirMonto", [](Contexto& c) { c.propio(&ISelectorPrecio::PedirMonto); }},
      {"IDialogosBalanza", "LeerBalanza", [](Contexto& c) { c.propio(&IDialogosBalanza::LeerBalanza); }},
      {"IDialogosBalanza", "PedirGramos", [](Contexto& c) { c.propio(&IDialogosBalanza::PedirGramos); }},
      {"IDialogosBalanza", "PedirArea", [](Contexto& c) { c.propio(&IDialogosBalanza::PedirArea); }},
      {"IEmisionFacturaCFDI", "EmitirFacturaDocumento",
       [](Contexto& c) { c.propio(&IEmisionFacturaCFDI::EmitirFacturaDocumento); }},
      {"IFolioCFDI", "ObtenerCorrelativo", [](Contexto& c) { c.propio(&IFolioCFDI::ObtenerCorrelativo); }},
      {"ITimbradoCFDI", "TimbrarCFDIDocumento", [](Contexto& c) { c.propio(&ITimbradoCFDI::TimbrarCFDIDocumento); }},
      {"ITimbradoCFDI", "CancelarCFDIDocumento", [](Contexto& c) { c.propio(&ITimbradoCFDI::CancelarCFDIDocumento); }},
      {"IImpresionVentaCola", "ConocerImpresora",
       [](Contexto& c) { c.propio(&IImpresionVentaCola::ConocerImpresora); }},
      {"IPedirCorrelativo", "PedirCorrelativo", [](Contexto& c) { c.propio(&IPedirCorrelativo::PedirCorrelativo); }},
      {"ServiciosConsultaIdentidad", "ConsultarNIT",
       [](Contexto& c) { c.propio(&ServiciosConsultaIdentidad::ConsultarNIT); }},
      {"ServiciosConsultaIdentidad", "ConsultarRUC",
       [](Contexto& c) { c.propio(&ServiciosConsultaIdentidad::ConsultarRUC); }},
      {"IColaImpresionFiscal", "EnviarDocumentoACola",
       [](Contexto& c) { c.propio(&IColaImpresionFiscal::EnviarDocumentoACola); }},
      {"IRegistroDocumentoAsignado", "Preparar", [](Contexto& c) { c.propio(&IRegistroDocumentoAsignado::Preparar); }},
      {"IRegistroDocumentoAsignado", "Registrar",
       [](Contexto& c) { c.propio(&IRegistroDocumentoAsignado::Registrar); }},
      {"ServiciosPuertosOPOS", "Crear", [](Contexto& c) { c.propio(&ServiciosPuertosOPOS::Crear); }},
      {"IDialogosReportesFiscales", "RangoFechas",
       [](Contexto& c) { c.propio(&IDialogosReportesFiscales::RangoFechas); }},
      {"IDialogosReportesFiscales", "NumeroEntero",
       [](Contexto& c) { c.propio(&IDialogosReportesFiscales::NumeroEntero); }},
      {"ICalculadoraRetencionISLR", "Calcular", [](Contexto& c) { c.propio(&ICalculadoraRetencionISLR::Calcular); }},
      {"ServiciosBusquedaTouch", "CrearVentana", [](Contexto& c) { c.propio(&ServiciosBusquedaTouch::CrearVentana); }},
      {"IVentanasImagenes", "FormularioImagen", [](Contexto& c) { c.propio(&IVentanasImagenes::FormularioImagen); }},
      {"IVentanasImagenes", "FormExaminarImagen",
       [](Contexto& c) { c.propio(&IVentanasImagenes::FormExaminarImagen); }},
      {"ServiciosCaptcha", "LeerCaptcha", [](Contexto& c) { c.propio(&ServiciosCaptcha::LeerCaptcha); }},
      {"SerialesMercancia::Fabrica", "Crear", [](Contexto& c) { c.propio(&SerialesMercancia::Fabrica::Crear); }},
      {"IFabricaVentanaSeriales", "Crear", [](Contexto& c) { c.propio(&IFabricaVentanaSeriales::Crear); }},
      {"IFormularioDatosSerial", "Disponible", [](Contexto& c) { c.propio(&IFormularioDatosSerial::Disponible); }},
      {"IFormularioDatosSerial", "Capturar", [](Contexto& c) { c.propio(&IFormularioDatosSerial::Capturar); }},
      {"IDialogoMovimientoBanco", "Disponible", [](Contexto& c) { c.propio(&IDialogoMovimientoBanco::Disponible); }},
      {"IDialogoMovimientoBanco", "Pedir", [](Contexto& c) { c.propio(&IDialogoMovimientoBanco::Pedir); }},
      {"IConciliacionCaja", "Conciliar", [](Contexto& c) { c.propio(&IConciliacionCaja::Conciliar); }},
      {"IReportesCierre", "TrasCerrar", [](Contexto& c) { c.propio(&IReportesCierre::TrasCerrar); }},
      {"IEditorRetencionesCuenta", "Editar", [](Contexto& c) { c.propio(&IEditorRetencionesCuenta::Editar); }},
      {"IActualizacionSaldosCuenta", "ActualizarSaldo",
       [](Contexto& c) { c.propio(&IActualizacionSaldosCuenta::ActualizarSaldo); }},
      {"IComprasCuenta", "PuedeEliminarCompra", [](Contexto& c) { c.propio(&IComprasCuenta::PuedeEliminarCompra); }},
      {"IComprasCuenta", "EliminarCompra", [](Contexto& c) { c.propio(&IComprasCuenta::EliminarCompra); }},
      {"IDescuentoProntoPagoMovimiento", "SeleccionarDescuentoProntoPago",
       [](Contexto& c) { c.propio(&IDescuentoProntoPagoMovimiento::SeleccionarDescuentoProntoPago); }},
      {"IOperacionesEstadoCuenta", "NuevaNota", [](Contexto& c) { c.propio(&IOperacionesEstadoCuenta::NuevaNota); }},
      {"IOperacionesEstadoCuenta", "Pagar", [](Contexto& c) { c.propio(&IOperacionesEstadoCuenta::Pagar); }},
      {"IOperacionesEstadoCuenta", "ReimprimirAnularPago",
       [](Contexto& c) { c.propio(&IOperacionesEstadoCuenta::ReimprimirAnularPago); }},
      {"IOperacionesEstadoCuenta", "EliminarMovimiento",
       [](Contexto& c) { c.propio(&IOperacionesEstadoCuenta::EliminarMovimiento); }},
      {"IOperacionesEstadoCuenta", "CambiarFechaVencimiento",
       [](Contexto& c) { c.propio(&IOperacionesEstadoCuenta::CambiarFechaVencimiento); }},
      {"IOperacionesEstadoCuenta", "CambiarConcepto",
       [](Contexto& c) { c.propio(&IOperacionesEstadoCuenta::CambiarConcepto); }},
      {"IOperacionesEstadoCuenta", "CambiarRetenciones",
       [](Contexto& c) { c.propio(&IOperacionesEstadoCuenta::CambiarRetenciones); }},
      {"IOperacionesEstadoCuenta", "AplicarProntoPago",
       [](Contexto& c) { c.propio(&IOperacionesEstadoCuenta::AplicarProntoPago); }},
      {"IOperacionesEstadoCuenta", "ImprimirMovimiento",
       [](Contexto& c) { c.propio(&IOperacionesEstadoCuenta::ImprimirMovimiento); }},
      {"IOperacionesEstadoCuenta", "MostrarDesgloseImpuesto",
       [](Contexto& c) { c.propio(&IOperacionesEstadoCuenta::MostrarDesgloseImpuesto); }},
      {"IOperacionesEstadoCuenta", "EmitirEstadoCuenta",
       [](Contexto& c) { c.propio(&IOperacionesEstadoCuenta::EmitirEstadoCuenta); }},
      {"IOperacionesEstadoCuenta", "PlanificacionCobranzas",
       [](Contexto& c) { c.propio(&IOperacionesEstadoCuenta::PlanificacionCobranzas); }},
      {"ITrasPagoCuenta", "PagoRealizado", [](Contexto& c) { c.propio(&ITrasPagoCuenta::PagoRealizado); }},
      {"IVentanasPagoCuenta", "ElegirMovimiento",
       [](Contexto& c) { c.propio(&IVentanasPagoCuenta::ElegirMovimiento); }},
      {"IVentanasPagoCuenta", "PedirMontoAPagar",
       [](Contexto& c) { c.propio(&IVentanasPagoCuenta::PedirMontoAPagar); }},
      {"IImpresoraNoFiscalCaja", "Habilitada", [](Contexto& c) { c.propio(&IImpresoraNoFiscalCaja::Habilitada); }},
      {"IImpresoraNoFiscalCaja", "Ancho", [](Contexto& c) { c.propio(&IImpresoraNoFiscalCaja::Ancho); }},
      {"IImpresoraNoFiscalCaja", "ImprimirTextoNoFiscal",
       [](Contexto& c) { c.propio(&IImpresoraNoFiscalCaja::ImprimirTextoNoFiscal); }},
      {"IReportesExpreso", "EnviarReporteExpreso",
       [](Contexto& c) { c.propio(&IReportesExpreso::EnviarReporteExpreso); }},
      {"IVistaTextoCaja", "Mostrar", [](Contexto& c) { c.propio(&IVistaTextoCaja::Mostrar); }},
      {"IContabilizacionBancosCaja", "Contabilizar",
       [](Contexto& c) { c.propio(&IContabilizacionBancosCaja::Contabilizar); }},
      {"TablasTemporalesReporte", "NuevaInstancia",
       [](Contexto& c) { c.propio(&TablasTemporalesReporte::NuevaInstancia); }},
      {"TablasTemporalesReporte", "Liberar", [](Contexto& c) { c.propio(&TablasTemporalesReporte::Liberar); }},
      {"TablasTemporalesReporte", "Purgar", [](Contexto& c) { c.propio(&TablasTemporalesReporte::Purgar); }},
      {"TablasTemporalesReporte", "rTemp_MovimientoInventarioSeriales",
       [](Contexto& c) { c.propio(&TablasTemporalesReporte::rTemp_MovimientoInventarioSeriales); }},
      {"ServiciosCertificado", "AceptarCertificado",
       [](Contexto& c) { c.propio(&ServiciosCertificado::AceptarCertificado); }},
      {"VentanasReportes", "PreguntarModoImpresion",
       [](Contexto& c) { c.propio(&VentanasReportes::PreguntarModoImpresion); }},
      {"VentanasReportes", "MostrarVisor", [](Contexto& c) { c.propio(&VentanasReportes::MostrarVisor); }},
      {"VentanasReportes", "MostrarDocumento", [](Contexto& c) { c.propio(&VentanasReportes::MostrarDocumento); }},
      {"VentanasReportes", "VentanaOpciones", [](Contexto& c) { c.propio(&VentanasReportes::VentanaOpciones); }},
      {"VentanasReportes", "Lanzador", [](Contexto& c) { c.propio(&VentanasReportes::Lanzador); }},
      {"VentanasReportes", "Abrir", [](Contexto& c) { c.propio(&VentanasReportes::Abrir); }},
      {"IComandas", "CrearComanda", [](Contexto& c) { c.propio(&IComandas::CrearComanda); }},
      {"IComandas", "EstablecerNumeroRenglones", [](Contexto& c) { c.propio(&IComandas::EstablecerNumeroRenglones); }},
      {"IComandas", "ImprimirComanda", [](Contexto& c) { c.propio(&IComandas::ImprimirComanda); }},
      {"IComandas", "ImprimirComandasVenta", [](Contexto& c) { c.propio(&IComandas::ImprimirComandasVenta); }},
      {"IComandas", "ReintentarPendientes", [](Contexto& c) { c.propio(&IComandas::ReintentarPendientes); }},
      {"IVentanasCobro", "Disponible", [](Contexto& c) { c.propio(&IVentanasCobro::Disponible); }},
      {"IVentanasCobro", "SoportaTouch", [](Contexto& c) { c.propio(&IVentanasCobro::SoportaTouch); }},
      {"IVentanasCobro", "PosteoCredito", [](Contexto& c) { c.propio(&IVentanasCobro::PosteoCredito); }},
      {"IVentanasCobro", "Efectivo", [](Contexto& c) { c.propio(&IVentanasCobro::Efectivo); }},
      {"IVentanasCobro", "PrepararFormaDePago", [](Contexto& c) { c.propio(&IVentanasCobro::PrepararFormaDePago); }},
      {"IVentanasCobro", "MostrarFormaDePago", [](Contexto& c) { c.propio(&IVentanasCobro::MostrarFormaDePago); }},
      {"IVentanasCobro", "CargarPagosVenta", [](Contexto& c) { c.propio(&IVentanasCobro::CargarPagosVenta); }},
      {"IVentanasCobro", "DatosTransferencia", [](Contexto& c) { c.propio(&IVentanasCobro::DatosTransferencia); }},
      {"IVentanasCobro", "AccionDespuesDeGuardar",
       [](Contexto& c) { c.propio(&IVentanasCobro::AccionDespuesDeGuardar); }},
      {"IVentanasVenta", "MostrarEstadoDeCuentaVenta",
       [](Contexto& c) { c.propio(&IVentanasVenta::MostrarEstadoDeCuentaVenta); }},
      {"IVentanasVenta", "PedirCodigoBarras", [](Contexto& c) { c.propio(&IVentanasVenta::PedirCodigoBarras); }},
      {"IVentanasVenta", "PedirComprobanteRetencionVenta",
       [](Contexto& c) { c.propio(&IVentanasVenta::PedirComprobanteRetencionVenta); }},
      {"SaldosCuentas", "MarcarSaldoCliente", [](Contexto& c) { c.propio(&SaldosCuentas::MarcarSaldoCliente); }},
      {"SaldosCuentas", "MarcarSaldoProveedor", [](Contexto& c) { c.propio(&SaldosCuentas::MarcarSaldoProveedor); }},
      {"SaldosCuentas", "MarcarSaldoPersonal", [](Contexto& c) { c.propio(&SaldosCuentas::MarcarSaldoPersonal); }},
      {"SaldosCuentas", "ActualizarSaldoCliente",
       [](Contexto& c) { c.propio(&SaldosCuentas::ActualizarSaldoCliente); }},
      {"SaldosCuentas", "ActualizarSaldoProveedor",
       [](Contexto& c) { c.propio(&SaldosCuentas::ActualizarSaldoProveedor); }},
      {"SaldosCuentas", "ActualizarSaldoPersonal",
       [](Contexto& c) { c.propio(&SaldosCuentas::ActualizarSaldoPersonal); }},
      {"IRutasEmisionFactura", "ImpresoraFiscalHabilitada",
       [](Contexto& c) { c.propio(&IRutasEmisionFactura::ImpresoraFiscalHabilitada); }},
      {"IRutasEmisionFactura", "ImprimirVentaFiscal",
       [](Contexto& c) { c.propio(&IRutasEmisionFactura::ImprimirVentaFiscal); }},
      {"IRutasEmisionFactura", "ImprimirFacturaReporte",
       [](Contexto& c) { c.propio(&IRutasEmisionFactura::ImprimirFacturaReporte); }},
      {"IRutasEmisionFactura", "ImprimirDocumentoReporte",
       [](Contexto& c) { c.propio(&IRutasEmisionFactura::ImprimirDocumentoReporte); }},
      {"IConsultasRenglon", "ClaseImpuestoItem", [](Contexto& c) { c.propio(&IConsultasRenglon::ClaseImpuestoItem); }},
      {"IConsultasRenglon", "EsServicio", [](Contexto& c) { c.propio(&IConsultasRenglon::EsServicio); }},
      {"IConsultasRenglon", "CostoItem", [](Contexto& c) { c.propio(&IConsultasRenglon::CostoItem); }},
      {"IConsultasRenglon", "CategoriaSerial", [](Contexto& c) { c.propio(&IConsultasRenglon::CategoriaSerial); }},
      {"IConsultasRenglon", "ComponentesConSerial",
       [](Contexto& c) { c.propio(&IConsultasRenglon::ComponentesConSerial); }},
      {"IConsultasRenglon", "DescripcionPatron", [](Contexto& c) { c.propio(&IConsultasRenglon::DescripcionPatron); }},
      {"IEstimacionComisionServicio", "EstimarRenglon",
       [](Contexto& c) { c.propio(&IEstimacionComisionServicio::EstimarRenglon); }},
      {"IFabricaRenglonesOrdenServicio", "Crear",
       [](Contexto& c) { c.propio(&IFabricaRenglonesOrdenServicio::Crear); }},
      {"IHistoriaPaciente", "Solicitar", [](Contexto& c) { c.propio(&IHistoriaPaciente::Solicitar); }},
      {"IVentanaGiros", "Disponible", [](Contexto& c) { c.propio(&IVentanaGiros::Disponible); }},
      {"IVentanaGiros", "EstablecerGiros", [](Contexto& c) { c.propio(&IVentanaGiros::EstablecerGiros); }},
      {"ILectorChequePago", "LeerMICRCheque", [](Contexto& c) { c.propio(&ILectorChequePago::LeerMICRCheque); }},
      {"IMovimientosBancoPago", "Preparar", [](Contexto& c) { c.propio(&IMovimientosBancoPago::Preparar); }},
      {"IMovimientosBancoPago", "Escribir", [](Contexto& c) { c.propio(&IMovimientosBancoPago::Escribir); }},
      {"IMovimientosBancoPago", "Agregar", [](Contexto& c) { c.propio(&IMovimientosBancoPago::Agregar); }},
      {"ICobroPosteoVenta", "PrepararCuentaPorCobrar",
       [](Contexto& c) { c.propio(&ICobroPosteoVenta::PrepararCuentaPorCobrar); }},
      {"ICobroPosteoVenta", "RegistrarPagos", [](Contexto& c) { c.propio(&ICobroPosteoVenta::RegistrarPagos); }},
      {"ICobroPosteoVenta", "RegistrarCuentaPorCobrar",
       [](Contexto& c) { c.propio(&ICobroPosteoVenta::RegistrarCuentaPorCobrar); }},
      {"ICobroPosteoVenta", "DetallesPago", [](Contexto& c) { c.propio(&ICobroPosteoVenta::DetallesPago); }},
      {"ICobroPosteoVenta", "EfectivoAlcanza", [](Contexto& c) { c.propio(&ICobroPosteoVenta::EfectivoAlcanza); }},
      {"ICobroPosteoVenta", "DestinoDevolucion",
       [](Contexto& c) { c.propio(&ICobroPosteoVenta::DestinoDevolucion); }},
      {"ICobroPosteoVenta", "EfectivoParaDevolver",
       [](Contexto& c) { c.propio(&ICobroPosteoVenta::EfectivoParaDevolver); }},
      {"ServiciosPrecioRenglonServicio", "CambiarPrecioDesdeRenglonVentas",
       [](Contexto& c) { c.propio(&ServiciosPrecioRenglonServicio::CambiarPrecioDesdeRenglonVentas); }},
      {"IDialogosVenta", "PedirDescuentoGlobal", [](Contexto& c) { c.propio(&IDialogosVenta::PedirDescuentoGlobal); }},
      {"IDialogosVenta", "PedirMontoVenta", [](Contexto& c) { c.propio(&IDialogosVenta::PedirMontoVenta); }},
      {"IDialogosVenta", "PedirDescuentoRenglon",
       [](Contexto& c) { c.propio(&IDialogosVenta::PedirDescuentoRenglon); }},
      {"IDialogosVenta", "AvisoSonoro", [](Contexto& c) { c.propio(&IDialogosVenta::AvisoSonoro); }},
      {"IDialogosVenta", "ElegirOpcionCompuesto",
       [](Contexto& c) { c.propio(&IDialogosVenta::ElegirOpcionCompuesto); }},
      {"IDialogosVenta", "ElegirOpcionesMultiplesCompuesto",
       [](Contexto& c) { c.propio(&IDialogosVenta::ElegirOpcionesMultiplesCompuesto); }},
      {"IDialogosVenta", "PedirRazonQuitar", [](Contexto& c) { c.propio(&IDialogosVenta::PedirRazonQuitar); }},
      {"IDialogosVenta", "SeleccionarCategoriaRenglon",
       [](Contexto& c) { c.propio(&IDialogosVenta::SeleccionarCategoriaRenglon); }},
      {"IDialogosVenta", "SeleccionarCuentaDestino",
       [](Contexto& c) { c.propio(&IDialogosVenta::SeleccionarCuentaDestino); }},
      {"IDialogosVenta", "SeleccionarVariantePrincipal",
       [](Contexto& c) { c.propio(&IDialogosVenta::SeleccionarVariantePrincipal); }},
      {"IDialogosVenta", "PedirVendedor", [](Contexto& c) { c.propio(&IDialogosVenta::PedirVendedor); }},
      {"IDialogosVenta", "PedirMontoDocumento", [](Contexto& c) { c.propio(&IDialogosVenta::PedirMontoDocumento); }},
      {"IDialogosVenta", "PedirFechaDocumento", [](Contexto& c) { c.propio(&IDialogosVenta::PedirFechaDocumento); }},
      {"ICuentasRestaurant", "RecalcularCuenta", [](Contexto& c) { c.propio(&ICuentasRestaurant::RecalcularCuenta); }},
      {"ICuentasRestaurant", "DividirRenglon", [](Contexto& c) { c.propio(&ICuentasRestaurant::DividirRenglon); }},
      {"IImpresoraComandas", "Imprimir", [](Contexto& c) { c.propio(&IImpresoraComandas::Imprimir); }},
      {"IProformaFiscal", "Habilitada", [](Contexto& c) { c.propio(&IProformaFiscal::Habilitada); }},
      {"IProformaFiscal", "AnchoDNF", [](Contexto& c) { c.propio(&IProformaFiscal::AnchoDNF); }},
      {"IProformaFiscal", "ImprimirNoFiscal", [](Contexto& c) { c.propio(&IProformaFiscal::ImprimirNoFiscal); }},
      {"IVentanasRestaurante", "SeleccionarMesa",
       [](Contexto& c) { c.propio(&IVentanasRestaurante::SeleccionarMesa); }},
      {"IVentanasRestaurante", "MostrarPuntoDeVentaTouch",
       [](Contexto& c) { c.propio(&IVentanasRestaurante::MostrarPuntoDeVentaTouch); }},
      {"IVentanasRestaurante", "MostrarComprobante",
       [](Contexto& c) { c.propio(&IVentanasRestaurante::MostrarComprobante); }},
      {"IAlmacenSeriales", "Disponible", [](Contexto& c) { c.propio(&IAlmacenSeriales::Disponible); }},
      {"IAlmacenSeriales", "GuardarRenglonVenta",
       [](Contexto& c) { c.propio(&IAlmacenSeriales::GuardarRenglonVenta); }},
      {"IAlmacenSeriales", "AdoptarGuardado", [](Contexto& c) { c.propio(&IAlmacenSeriales::AdoptarGuardado); }},
      {"IAlmacenSeriales", "DescartarGuardado", [](Contexto& c) { c.propio(&IAlmacenSeriales::DescartarGuardado); }},
      {"IAlmacenSeriales", "EmpezarCarga", [](Contexto& c) { c.propio(&IAlmacenSeriales::EmpezarCarga); }},
      {"IAlmacenSeriales", "CargarRenglonVenta", [](Contexto& c) { c.propio(&IAlmacenSeriales::CargarRenglonVenta); }},
      {"IAlmacenSeriales", "DeshacerCiclosVenta",
       [](Contexto& c) { c.propio(&IAlmacenSeriales::DeshacerCiclosVenta); }},
      {"IAlmacenSeriales", "GuardarMovimiento", [](Contexto& c) { c.propio(&IAlmacenSeriales::GuardarMovimiento); }},
      {"IAlmacenSeriales", "TrasladarDepositos", [](Contexto& c) { c.propio(&IAlmacenSeriales::TrasladarDepositos); }},
      {"IComisionesServicio", "Costear", [](Contexto& c) { c.propio(&IComisionesServicio::Costear); }},
      {"IEditorRenglonServicio", "NuevaColeccion",
       [](Contexto& c) { c.propio(&IEditorRenglonServicio::NuevaColeccion); }},
      {"IFabricaRenglonSeriales", "Crear", [](Contexto& c) { c.propio(&IFabricaRenglonSeriales::Crear); }},
      {"IOrdenesServicio", "CargarRenglones", [](Contexto& c) { c.propio(&IOrdenesServicio::CargarRenglones); }},
      {"IOrdenesServicio", "SeleccionarCuotaServicio",
       [](Contexto& c) { c.propio(&IOrdenesServicio::SeleccionarCuotaServicio); }},
      {"IOrdenesServicio", "CompletarRenglonServicio",
       [](Contexto& c) { c.propio(&IOrdenesServicio::CompletarRenglonServicio); }},
      {"IOrdenesServicio", "PrecargarCliente", [](Contexto& c) { c.propio(&IOrdenesServicio::PrecargarCliente); }},
      {"IOrdenesServicio", "RenglonesServicio", [](Contexto& c) { c.propio(&IOrdenesServicio::RenglonesServicio); }},
      {"IOrdenesServicio", "MarcarVentaServiciosSalida",
       [](Contexto& c) { c.propio(&IOrdenesServicio::MarcarVentaServiciosSalida); }},
      {"IOrdenesServicio", "InfoCuotaComisionDesdeRenglon",
       [](Contexto& c) { c.propio(&IOrdenesServicio::InfoCuotaComisionDesdeRenglon); }},
      {"ISalidaInsumosOrdenVenta", "DarSalidaInsumosOrden",
       [](Contexto& c) { c.propio(&ISalidaInsumosOrdenVenta::DarSalidaInsumosOrden); }},
      {"IVisorCliente", "EntradaItem", [](Contexto& c) { c.propio(&IVisorCliente::EntradaItem); }},
      {"IVisorCliente", "EntradaPOS", [](Contexto& c) { c.propio(&IVisorCliente::EntradaPOS); }},
      {"IVisorEspera", "VisorIdle", [](Contexto& c) { c.propio(&IVisorEspera::VisorIdle); }},
      {"IImagenesBotonera", "PrepararImagenCache",
       [](Contexto& c) { c.propio(&IImagenesBotonera::PrepararImagenCache); }},
      {"IImagenesBotonera", "NombreArchivoCache",
       [](Contexto& c) { c.propio(&IImagenesBotonera::NombreArchivoCache); }},
      {"IImagenesBotonera", "ImagenGaleria", [](Contexto& c) { c.propio(&IImagenesBotonera::ImagenGaleria); }},
      {"IImagenesBotonera", "SeleccionarGaleria",
       [](Contexto& c) { c.propio(&IImagenesBotonera::SeleccionarGaleria); }},
      {"IImagenesBotonera", "ExaminarImagen", [](Contexto& c) { c.propio(&IImagenesBotonera::ExaminarImagen); }},
      {"ICobrosVenta", "CajaAbierta", [](Contexto& c) { c.propio(&ICobrosVenta::CajaAbierta); }},
      {"ICobrosVenta", "VentaTieneFacturaOCuenta",
       [](Contexto& c) { c.propio(&ICobrosVenta::VentaTieneFacturaOCuenta); }},
      {"ICobrosVenta", "MontoPagadoVenta", [](Contexto& c) { c.propio(&ICobrosVenta::MontoPagadoVenta); }},
      {"ICobrosVenta", "EditarRetencionIVA", [](Contexto& c) { c.propio(&ICobrosVenta::EditarRetencionIVA); }},
      {"ICobrosVenta", "PrepararRetencionISLR", [](Contexto& c) { c.propio(&ICobrosVenta::PrepararRetencionISLR); }},
      {"ICobrosVenta", "MostrarDesgloseImpuesto",
       [](Contexto& c) { c.propio(&ICobrosVenta::MostrarDesgloseImpuesto); }},
      {"ICobrosVenta", "PedirMonto", [](Contexto& c) { c.propio(&ICobrosVenta::PedirMonto); }},
      {"ICobrosVenta", "SolicitarFormaDePago", [](Contexto& c) { c.propio(&ICobrosVenta::SolicitarFormaDePago); }},
      {"ICobrosVenta", "GuardarPagosVenta", [](Contexto& c) { c.propio(&ICobrosVenta::GuardarPagosVenta); }},
      {"IPedidoWebVenta", "VerificarPedidoWebVenta",
       [](Contexto& c) { c.propio(&IPedidoWebVenta::VerificarPedidoWebVenta); }},
      {"IPedidoWebVenta", "RegistrarPagosPedido",
       [](Contexto& c) { c.propio(&IPedidoWebVenta::RegistrarPagosPedido); }},
      {"IPosteoVenta", "GuardarVenta", [](Contexto& c) { c.propio(&IPosteoVenta::GuardarVenta); }},
      {"IPosteoVenta", "EliminarVenta", [](Contexto& c) { c.propio(&IPosteoVenta::EliminarVenta); }},
      {"IPosteoVenta", "AnularMovimientosCaja", [](Contexto& c) { c.propio(&IPosteoVenta::AnularMovimientosCaja); }},
      {"IPosteoVenta", "EliminarCuentaPorCobrar",
       [](Contexto& c) { c.propio(&IPosteoVenta::EliminarCuentaPorCobrar); }},
      {"IPosteoVenta", "ExistenciaAntesDelCobro",
       [](Contexto& c) { c.propio(&IPosteoVenta::ExistenciaAntesDelCobro); }},
      {"IPosteoVenta", "EfectivoAntesDelCobro", [](Contexto& c) { c.propio(&IPosteoVenta::EfectivoAntesDelCobro); }},
      {"IPosteoVenta", "DocumentoFiscalAtendido",
       [](Contexto& c) { c.propio(&IPosteoVenta::DocumentoFiscalAtendido); }},
      {"ServiciosValidacionVenta", "ClienteTieneEsquemaRetencion",
       [](Contexto& c) { c.propio(&ServiciosValidacionVenta::ClienteTieneEsquemaRetencion); }},
      {"ServiciosValidacionVenta", "VentaSinImpuestoOK",
       [](Contexto& c) { c.propio(&ServiciosValidacionVenta::VentaSinImpuestoOK); }},
      {"ServiciosValidacionVenta", "PrecioPorDebajoDelCostoOK",
       [](Contexto& c) { c.propio(&ServiciosValidacionVenta::PrecioPorDebajoDelCostoOK); }},
      {"ServiciosValidacionVenta", "LoopSerialesValidados",
       [](Contexto& c) { c.propio(&ServiciosValidacionVenta::LoopSerialesValidados); }},
      {"ServiciosValidacionVenta", "RefrescarTip",
       [](Contexto& c) { c.propio(&ServiciosValidacionVenta::RefrescarTip); }},
      {"ServiciosValidacionVenta", "ActualizarAbonadosVenta",
       [](Contexto& c) { c.propio(&ServiciosValidacionVenta::ActualizarAbonadosVenta); }},
      {"ServiciosValidacionVenta", "EmitirDocumentoGarantia",
       [](Contexto& c) { c.propio(&ServiciosValidacionVenta::EmitirDocumentoGarantia); }},
      {"ServiciosValidacionVenta", "VentaDeDocumento",
       [](Contexto& c) { c.propio(&ServiciosValidacionVenta::VentaDeDocumento); }},
      {"ServiciosValidacionVenta", "ImprimirFacturaVenta",
       [](Contexto& c) { c.propio(&ServiciosValidacionVenta::ImprimirFacturaVenta); }},
      {"ITiendaWeb", "LeerPedido", [](Contexto& c) { c.propio(&ITiendaWeb::LeerPedido); }},
      {"ITiendaWeb", "AplicarPagosPedido", [](Contexto& c) { c.propio(&ITiendaWeb::AplicarPagosPedido); }},
      {"ISaldoAFavorCuenta", "PuedePagarConSaldoAFavor",
       [](Contexto& c) { c.propio(&ISaldoAFavorCuenta::PuedePagarConSaldoAFavor); }},
      {"ISaldoAFavorCuenta", "PagarConSaldoAFavor",
       [](Contexto& c) { c.propio(&ISaldoAFavorCuenta::PagarConSaldoAFavor); }},
      {"ISaldoAFavorCuenta", "DevolverSaldoAFavor",
       [](Contexto& c) { c.propio(&ISaldoAFavorCuenta::DevolverSaldoAFavor); }},
      {"ISaldoAFavorCuenta", "PagarConRecibos",
       [](Contexto& c) { c.propio(&ISaldoAFavorCuenta::PagarConRecibos); }},
      {"ICoberturaCuotaServicio", "AsignarClaveAseguradora",
       [](Contexto& c) { c.propio(&ICoberturaCuotaServicio::AsignarClaveAseguradora); }},
      {"IHistorialClinico", "Mostrar", [](Contexto& c) { c.propio(&IHistorialClinico::Mostrar); }},
      {"IVentanaPaciente", "Registrar", [](Contexto& c) { c.propio(&IVentanaPaciente::Registrar); }},
      {"IDescriptorServicio", "Disponible", [](Contexto& c) { c.propio(&IDescriptorServicio::Disponible); }},
      {"IDescriptorServicio", "PedirDescriptorServicio",
       [](Contexto& c) { c.propio(&IDescriptorServicio::PedirDescriptorServicio); }},
      {"IEditorInsumosServicio", "Disponible", [](Contexto& c) { c.propio(&IEditorInsumosServicio::Disponible); }},
      {"IEditorInsumosServicio", "Editar", [](Contexto& c) { c.propio(&IEditorInsumosServicio::Editar); }},
      {"IEditorLineaServicio", "Disponible", [](Contexto& c) { c.propio(&IEditorLineaServicio::Disponible); }},
      {"IEditorLineaServicio", "Editar", [](Contexto& c) { c.propio(&IEditorLineaServicio::Editar); }},
      {"IEditorLineaServicio", "PedirAnotacion", [](Contexto& c) { c.propio(&IEditorLineaServicio::PedirAnotacion); }},
      {"IOpcionesInstalacion", "TieneDefinicionInstalacion",
       [](Contexto& c) { c.propio(&IOpcionesInstalacion::TieneDefinicionInstalacion); }},
      {"IOpcionesInstalacion", "PedirOpciones", [](Contexto& c) { c.propio(&IOpcionesInstalacion::PedirOpciones); }},
      {"ITasaDeducibleTarjeta", "TasaDeducible", [](Contexto& c) { c.propio(&ITasaDeducibleTarjeta::TasaDeducible); }},
  };
  // Kept apart from Llamadas() but treated the same by both tests: the coverage test counts the
  // two tables together, so a member may stand in one of them and not in both.
  return l;
}

// Members of installed seams whose default is what the program wants.
// The registry's editor of service lines only makes each sale's own
// collection (NuevaColeccion), which answers the rest for that sale.
constexpr const char* kColeccionDeLaVenta = "answered by the sale's own collection, made by NuevaColeccion";

// These members have a body and are neither called nor checked by the engine test. The table
// serves the coverage test, where an entry counts as the member's row. An entry here and a row in
// Llamadas() or LlamadasPisos() exclude each other, so moving a member means taking it out of the
// other table.
const std::map<std::string, const char*>& PredeterminadosAProposito() {
  // The key is the class and the member joined by "::", as the header scan writes them. The reason
  // beside it is not checked by any test, so it has to be kept true by hand when the default's
  // body changes.
  static const std::map<std::string, const char*> p{
      {"IEditorRenglonServicio::Agregar", kColeccionDeLaVenta},
      {"IEditorRenglonServicio::DatosGuardados", kColeccionDeLaVenta},
      {"IEditorRenglonServicio::DescripcionRenglonVenta", kColeccionDeLaVenta},
      {"IEditorRenglonServicio::Disponible", kColeccionDeLaVenta},
      {"IEditorRenglonServicio::Editar", kColeccionDeLaVenta},
      {"IEditorRenglonServicio::EsCambioUnidad", kColeccionDeLaVenta},
      {"IEditorRenglonServicio::EstablecerCliente", kColeccionDeLaVenta},
      {"IEditorRenglonServicio::Limpiar", kColeccionDeLaVenta},
      {"IEditorRenglonServicio::MarcarVentaServiciosSalida", kColeccionDeLaVenta},
      {"IEditorRenglonServicio::OrdenGuardada", kColeccionDeLaVenta},
      {"IEditorRenglonServicio::PacienteServido", kColeccionDeLaVenta},
      {"IEditorRenglonServicio::PacienteVenta", kColeccionDeLaVenta},
      {"IEditorRenglonServicio::PrepararValidacionDesdeVenta", kColeccionDeLaVenta},
      {"IEditorRenglonServicio::Quitar", kColeccionDeLaVenta},
      {"IEditorRenglonServicio::RecuperarGuardado", kColeccionDeLaVenta},
      {"IEditorRenglonServicio::Renglones", kColeccionDeLaVenta},
      {"IEditorRenglonServicio::ServiciosConfirmados", kColeccionDeLaVenta},
      {"IEditorRenglonServicio::ServiciosDescartados", kColeccionDeLaVenta},
      {"IEditorRenglonServicio::ServidorVenta", kColeccionDeLaVenta},
      {"IEditorRenglonServicio::TextoGuardadoRenglonVenta", kColeccionDeLaVenta},
      {"IEditorRenglonServicio::ValidarServicios", kColeccionDeLaVenta},
      {"IDialogosReportesFiscales::MostrarTexto", "prints the report's text through the database's report engine"},
      {"IDialogosReportesFiscales::Opciones", "the program's installed option prompt"},
      {"IClasificacionContable::Etiqueta", "joins the type and subtype the installed classification gives"},
      {"ServiciosCompania::SeleccionarCompaniaInventario",
       "the installed company picker, with no inventory of its own"},
      {"ServiciosValidacionVenta::CajaRecibeEfectivo", "reads the workstation's cash box"},
      {"ServiciosValidacionVenta::ConsultaVendedores", "reads the staff of the installation"},
      {"ServiciosValidacionVenta::EstadoCaja", "asks the installed cash service"},
      {"ServiciosValidacionVenta::OfrecerAperturaCaja", "asks the installed cash service"},
      {"ServiciosValidacionVenta::ImprimirComandasVenta", "asks the installed kitchen tickets"},
      {"ServiciosValidacionVenta::MontoPagadoVenta", "reads the sale's cash movements"},
      {"ServiciosValidacionVenta::PedirEfectivo", "the payment entry's cash window"},
      {"ServiciosValidacionVenta::RegistrarDocumentoVenta",
       "a document number preset on a sale is registered by the sale's own posting, inside its transaction"},
      {"ServiciosReportes::EmulacionesTextoPlano", "asks the installed text printing service"},
      {"ServiciosSeguridad::CodigoCompania", "asks the installed company service"},
      {"ServiciosSeguridad::SedeCompania", "asks the installed company service"},
      {"ServiciosSincronizacion::EsSQLAzure", "reads the server's edition: the same for every synchronisation"},
      {"ServiciosTags::MostrarTags", "the caption of an empty tag box"},
  };
  return p;
}

// Seams with default members that are not installed in the registry, with
// what stands in their place.
const std::map<std::string, const char*>& SinInstalar() {
  // Keyed by class, so one entry excuses all the members of that seam. Two tests keep the list
  // honest: the coverage test wants each class to still have a member with a body, and the engine
  // test fails as soon as one of them is installed in the registry.
  static const std::map<std::string, const char*> s{
      {"IAdquisicionPedidoVenta", "installed only where the customer web shop's address is set"},
      {"IImagenesOpciones", "made for each window by the installed FabricaImagenesOpciones"},
      {"IImpuesto", "the tax engine a window is handed; its defaults are for windows without one"},
      {"IInfoFiscalCliente", "made for each country by the installed ServiciosIdentidadFiscal"},
      {"IIntervalos", "made for each report by the installed FabricaIntervalos"},
      {"IVentanaConImagen", "a window that shows images; each window answers for itself"},
      {"ServiciosAlicuotas", "its default reads the tax rows of the database"},
      {"TecladoTouch", "made for each touch window by the installed FabricaTecladoTouch"},
  };
  return s;
}

// The sources of the program, without its tests and build folders.
std::vector<std::pair<QString, QString>> Fuentes() { return FuentesDelPrograma(kFuentes); }

// "<class>::<member>" of every virtual member with a body: of each seam in
// contratos/, and of each class a floor installs in the registry.
struct MiembrosConCuerpo {
  // Members of the seams declared under contratos/, whether or not something installs them; the
  // ones left out of the registry have to be explained in SinInstalar().
  std::set<std::string> contratos;
  // Members of classes declared elsewhere, taken in only when some source names the class in an
  // installation. Helper classes of a floor with virtual members therefore ask for no rows.
  std::set<std::string> pisos;
};

// Reads the sources as text in two passes. The first collects the class names written in
// installation calls, over all files; the second goes through the headers, keeps a stack of the
// open braces and notes each virtual member that has a body. It is a scan by patterns and not a
// parser, so it depends on the declarations being written in the usual form.
MiembrosConCuerpo LeerMiembrosConCuerpo() {
  // Comments and string literals are matched by one expression, so the one that begins first wins:
  // the slashes inside "a//b" are taken as part of the string and do not start a comment. The dot
  // must match line ends for block comments, while the line comment stops at its own end through
  // [^\n].
  static const QRegularExpression comentarios(QStringLiteral("//[^\\n]*|/\\*.*?\\*/|\"(?:\\\\.|[^\"\\\\])*\""),
                                              QRegularExpression::DotMatchesEverythingOption);
  // The pieces that matter for the scan: the head of a class with its opening brace, a lone brace,
  // and the word virtual. The class head may not contain a semicolon or a parenthesis, so a
  // forward declaration such as "class QWidget;" opens no scope. A base list is taken in with the
  // head, including a virtual in it.
  static const QRegularExpression pieza(
      QStringLiteral("\\b(?:class|struct)\\s+(\\w+)[^;{()]*\\{|\\{|\\}|\\bvirtual\\b"));
  // The first word followed by a parenthesis is the member's name: "bool Disponible() const" gives
  // Disponible.
  static const QRegularExpression nombre(QStringLiteral("(\\w+)\\s*\\("));
  // Applied to the end of a declaration that stopped at a semicolon. A pure virtual has no default
  // to fall back on, so it asks for no row.
  static const QRegularExpression sinCuerpo(QStringLiteral("=\\s*(?:0|default|delete)\\s*$"));
  // Takes the type as written between the angle brackets: "InstalarSobre<ISerialesChequeo>" gives
  // ISerialesChequeo. The list of calls is closed, so a seam of a floor that was installed through
  // a helper with another name would not be found and its members would go without a check.
  static const QRegularExpression instalacion(
      QStringLiteral("\\b(?:Instalar|InstalarSobre|InstalacionTemporal)\\s*<\\s*([A-Za-z_][A-Za-z0-9_:]*)\\s*[,>]"));
  // Read once and used by both passes, so both see the same files.
  const auto fuentes = Fuentes();
  // Must be complete before the second pass starts, since that pass filters by it. The
  // installations may stand in any source, so this pass does not limit itself to headers.
  std::set<QString> instalados;
  for (const auto& [rel, texto] : fuentes)
    for (auto m = instalacion.globalMatch(texto); m.hasNext();) instalados.insert(m.next().captured(1));

  MiembrosConCuerpo r;
  for (const auto& [rel, texto] : fuentes) {
    // Only the declarations in headers count; a class written inside a source file cannot be the
    // seam that other files look up.
    if (!rel.endsWith(QStringLiteral(".h"))) continue;
    // Paths are relative to the source root, so the folder has to be at the very start. A folder
    // of the same name deeper in the tree does not count as the contracts.
    const bool deContratos = rel.startsWith(QStringLiteral("contratos/"));
    QString t = texto;
    // Replaced by a space and not by nothing, so that two words with a comment between them do not
    // become one. Without this step a brace or the word virtual in a comment would upset the stack
    // below.
    t.replace(comentarios, QStringLiteral(" "));
    // One entry for each brace open at this point: the class name for a class or struct, an empty
    // text for anything else, such as a namespace or a function body. The empty entries are needed
    // so that each closing brace takes away the right one.
    std::vector<QString> ambitos;
    for (auto m = pieza.globalMatch(t); m.hasNext();) {
      const auto p = m.next();
      const QString s = p.captured(0);
      if (s == QLatin1String("{")) {
        // Namespaces come through here as well, so their names do not get into the key. The rows
        // therefore write the class without its namespace.
        ambitos.emplace_back();
      } else if (s == QLatin1String("}")) {
        // A surplus closing brace, as uneven preprocessor branches may leave, is ignored instead
        // of taking an entry from an empty stack.
        if (!ambitos.empty()) ambitos.pop_back();
      } else if (s == QLatin1String("virtual")) {
        // From here the declaration is read by hand up to its end. The outer iterator does not
        // move with it: the brace that opens the body is met again as the next piece, pushes an
        // unnamed scope and is closed by its own partner.
        qsizetype j = p.capturedEnd();
        // Depth of the parentheses, so that a brace or semicolon among the parameters does not end
        // the declaration. In "virtual bool Pedir(QString s = {}) {" the braces of the default
        // value are passed over and the last one is the body's.
        int parentesis = 0;
        for (; j < t.size(); ++j) {
          const QChar ch = t.at(j);
          if (ch == u'(')
            ++parentesis;
          else if (ch == u')')
            --parentesis;
          else if (parentesis == 0 && (ch == u';' || ch == u'{'))
            break;
        }
        // The text between the keyword and the stop. "virtual bool Disponible() const { return
        // false; }" gives "bool Disponible() const" and stops at the brace, so it is noted;
        // "virtual void Pedir() = 0;" stops at the semicolon and is dropped two steps below.
        const QString declaracion = t.mid(p.capturedEnd(), j - p.capturedEnd()).trimmed();
        // Destructors are no service members. The second half covers a text that ends before the
        // declaration does, and it has to come before the character at j is read.
        if (declaracion.contains(u'~') || j >= t.size()) continue;
        // A semicolon alone does not mean that there is no body: "virtual void Pedir();" is
        // defined in a source file and still counts as a default. Only the three endings of
        // sinCuerpo are left out.
        if (t.at(j) == u';' && sinCuerpo.match(declaracion).hasMatch()) continue;
        const auto n = nombre.match(declaracion);
        if (!n.hasMatch()) continue;
        // The named scopes from the outside in, with the unnamed ones skipped. A class nested in
        // another keeps both names, as in "SerialesMercancia::Fabrica", which is also how an
        // installation writes it.
        QStringList clase;
        for (const QString& a : ambitos)
          if (!a.isEmpty()) clase << a;
        const QString c = clase.join(QStringLiteral("::"));
        // Outside contratos/ the full name must equal one found in an installation call. A member
        // that passes goes into the set of its origin; sets drop repetitions, so overloads of one
        // name become a single entry and need one row.
        if (!deContratos && !instalados.count(c)) continue;
        (deContratos ? r.contratos : r.pisos).insert((c + QStringLiteral("::") + n.captured(1)).toStdString());
      } else {
        // The piece was the head of a class and has already taken in its opening brace, so the
        // name is pushed at once and no unnamed scope follows for it.
        ambitos.push_back(p.captured(1));
      }
    }
  }
  return r;
}

// Cuts at the last "::", so "SerialesMercancia::Fabrica::Crear" gives "SerialesMercancia::Fabrica"
// and not just the outer class. This is the form in which SinInstalar() writes its keys.
std::string Clase(const std::string& miembro) { return miembro.substr(0, miembro.rfind("::")); }

}  // namespace

// The rows cover every member with a body of the seams in contratos/ and of
// the floors' installed seams, and name nothing that is not there.
TEST(PredeterminadosInstalados, EveryMemberWithABodyHasItsRow) {
  // Compares text with text: the names found in the headers against the names written in the
  // tables. It starts no program and needs no database, so a forgotten row shows even where the
  // engine test cannot run.
  const MiembrosConCuerpo leidos = LeerMiembrosConCuerpo();
  // A wrong source folder would give empty sets, and then each row would be reported as naming
  // nothing. Stopping here shows the one real cause instead. The limit is a plausibility check and
  // not the exact number of members.
  ASSERT_GT(leidos.contratos.size(), 100u) << "the seams were not found under " << kFuentes.toStdString();
  ASSERT_GT(leidos.pisos.size(), 100u) << "the floors' seams were not found under " << kFuentes.toStdString();
  // From here on the origin of a member no longer matters. The two sets are joined, since a row
  // may cover a seam of either kind.
  std::set<std::string> miembros = leidos.contratos;
  miembros.insert(leidos.pisos.begin(), leidos.pisos.end());
  std::set<std::string> filas;
  // Goes over the addresses of the two tables, so neither is copied.
  for (const auto* tabla : {&Llamadas(), &LlamadasPisos()})
    for (const Llamada& l : *tabla) {
      const std::string m = std::string(l.interfaz) + "::" + l.miembro;
      // insert() tells in its second value whether the name was new. A repeated row is reported as
      // such, because one of the two is likely to name a member it does not look at.
      EXPECT_TRUE(filas.insert(m).second) << m << " has two rows";
    }
  // The same set takes the deliberate defaults too, so a member that stands in both places fails
  // here. After this loop the set holds all that the tables claim to cover.
  for (const auto& [m, motivo] : PredeterminadosAProposito())
    EXPECT_TRUE(filas.insert(m).second) << m << " is both called and left to its default";
  for (const std::string& m : miembros) {
    // The members of seams that are not installed are excused as a whole before their rows are
    // looked for.
    if (SinInstalar().count(Clase(m))) continue;
    EXPECT_TRUE(filas.count(m)) << m
                                << " has a body of its own but no row: call it in Llamadas(), or say in "
                                   "PredeterminadosAProposito() why its default is right";
  }
  // The opposite direction: a row whose member was renamed, removed or made pure virtual has
  // nothing left to cover. For a floor's seam, the same happens when its installation disappears
  // from the sources.
  for (const std::string& m : filas)
    EXPECT_TRUE(miembros.count(m)) << m << " is no installed seam's member with a body";
  // An entry of SinInstalar() hides all the members of its class, so one that no longer matches a
  // seam is reported instead of staying unnoticed.
  for (const auto& [clase, motivo] : SinInstalar()) {
    bool hay = false;
    for (const std::string& m : miembros) hay = hay || Clase(m) == clase;
    EXPECT_TRUE(hay) << clase << " has no member with a body";
  }
}

// Both ways of telling a fallback see one: the note of a default that
// answers, and the seam's own body on an installed object.
TEST(PredeterminadosInstalados, AFallbackLeftInPlaceIsTold) {
  // Tests the tools the other test relies on. If a fallback went unseen here, a run without faults
  // over the installed program would prove nothing.
  QStringList notas;
  // The observer writes into a local list, so it has to be taken away before the test ends; that
  // happens after the two expected notes.
  ObservadorRespaldos::observar([&](const QString& que) { notas << que; });
  // The seam's own class and not an installed service, so the calls run its default bodies.
  ServiciosCaja caja;
  caja.CajaEstacion(false);
  // Making the text already counts as a fallback's answer, without a window having to show it. The
  // note carries the whole sentence, and that same wording is what the engine test looks for in
  // messages and windows.
  ServicioVecino::textoNoDisponible(QStringLiteral("La prueba"));
  // An empty function detaches the observer. The call after it runs a default body again, and the
  // exact comparison below shows that nothing more was noted.
  ObservadorRespaldos::observar({});
  caja.EstadoCaja(QStringLiteral("X"));
  // The whole list is compared, so order and number count: first the member's name, then the
  // sentence, and no third note from EstadoCaja.
  EXPECT_EQ(notas, QStringList({QStringLiteral("ServiciosCaja::CajaEstacion"),
                                QStringLiteral("La prueba no está disponible en esta instalación.")}));

  // Overrides one member and leaves the rest, so a single object serves as an example of a body of
  // its own and of a default left in place.
  struct Propio : ISerialesChequeo {
    bool Disponible() const override { return true; }
  };
  // Passes Disponible on to the one it wraps.
  struct Envoltura : ISerialesChequeo {
    // Takes over a share of the wrapped service, which keeps the lower link alive for as long as
    // the wrapper is installed.
    explicit Envoltura(std::shared_ptr<ISerialesChequeo> b) : base(std::move(b)) {}
    bool Disponible() const override { return base->Disponible(); }
    std::shared_ptr<ISerialesChequeo> base;
  };
  // Exactly one fault, and the right one. Both messages of propio() contain these words, the one
  // about the installed service and the one about a link, so a test that cares which of them it
  // was has to look for "eslabón" as well.
  const auto cuerpoPredeterminado = [](const QStringList& faltas) {
    return faltas.size() == 1 && faltas.front().contains(QStringLiteral("cuerpo predeterminado"));
  };
  // The registry is shared by the whole process. What was installed before, which may be nothing,
  // is kept so that it can be put back for the tests that follow.
  const std::shared_ptr<ISerialesChequeo> antes = RegistroServicios::instalado<ISerialesChequeo>();
  // Before the first installation, so that the links made below are on record for propio().
  HistorialRegistro::Empezar();
  RegistroServicios::Instalar<ISerialesChequeo>(std::make_shared<ISerialesChequeo>());
  {
    // The block matters: a Contexto holds the services it looked at, and ending it lets go of this
    // one before the next is installed. Otherwise the replaced object would still be alive and
    // could be taken for a link of the new chain.
    Contexto c(nullptr);
    c.propio(&ISerialesChequeo::Disponible);
    // The installed object is both the head and a recorded link; a single fault shows that it is
    // not counted twice.
    EXPECT_TRUE(cuerpoPredeterminado(c.faltas)) << c.faltas.join(u';').toStdString();
  }
  RegistroServicios::Instalar<ISerialesChequeo>(std::make_shared<Propio>());
  {
    // One Contexto for two checks. The first must leave the list empty, so the single fault found
    // after the second can only belong to Limpiar.
    Contexto c(nullptr);
    c.propio(&ISerialesChequeo::Disponible);
    EXPECT_TRUE(c.faltas.isEmpty()) << c.faltas.join(u';').toStdString();
    c.propio(&ISerialesChequeo::Limpiar);
    EXPECT_TRUE(cuerpoPredeterminado(c.faltas)) << "Limpiar is the seam's: " << c.faltas.join(u';').toStdString();
  }
  // A wrapper that passes a member on to a base left with the default.
  RegistroServicios::Instalar<ISerialesChequeo>(std::make_shared<ISerialesChequeo>());
  // The factory gets the service installed just before, which is the plain seam, and returns the
  // wrapper that takes its place. The result is asserted because without the wrapper the check
  // below would look at the plain seam alone.
  ASSERT_TRUE(InstalarSobre<ISerialesChequeo>(
      [](std::shared_ptr<ISerialesChequeo> anterior) { return std::make_shared<Envoltura>(std::move(anterior)); }));
  {
    // The wrapper has a body for Disponible, so the first stage of propio() finds nothing. The
    // fault must come from the walk over the links, which is why the word "eslabón" is asked for.
    Contexto c(nullptr);
    c.propio(&ISerialesChequeo::Disponible);
    EXPECT_TRUE(cuerpoPredeterminado(c.faltas) && c.faltas.front().contains(QStringLiteral("eslabón")))
        << c.faltas.join(u';').toStdString();
  }
  // Recording stops before the earlier service is put back, so that this last installation does
  // not become part of the record.
  HistorialRegistro::Terminar();
  RegistroServicios::Instalar<ISerialesChequeo>(antes);

  // A class of a library that keeps a default: the library runs its own
  // copy of the inline body.
  RegistroRenglonesServicio::Instalar();
  {
    // The pair shows both directions on a class compiled in a library: a member it overrides is
    // let through, and one it leaves alone is recognised although its body may have another
    // address there. This is the case for which EsPredeterminado() compares names.
    Contexto c(nullptr);
    c.propio(&IEditorRenglonServicio::NuevaColeccion);
    EXPECT_TRUE(c.faltas.isEmpty()) << c.faltas.join(u';').toStdString();
    c.propio(&IEditorRenglonServicio::Disponible);
    EXPECT_TRUE(cuerpoPredeterminado(c.faltas)) << c.faltas.join(u';').toStdString();
  }
  // Takes back what the installation above added, so the tests that follow do not find this
  // service in the registry.
  RegistroRenglonesServicio::Retirar();
}

// Each member called on the installed program, for DEF on a new
// installation of each engine: none answers with its fallback.
class PredeterminadosEnMotor : public ::testing::TestWithParam<MotorPrueba> {};

// Starts the program once for the engine and runs all the rows in it, one after another. For each
// row it gathers four kinds of evidence: faults the row wrote itself, notes of default bodies,
// messages, and windows whose text says that something is not available. Since the program is
// shared, a row must leave it usable for the next one.
TEST_P(PredeterminadosEnMotor, NoInstalledSeamAnswersWithItsFallback) {
  if (GetParam() == MotorPrueba::MariaDB) VELMORA_REQUIERE_MARIADB();
  // Every link of each chain the installation builds is kept in sight.
  HistorialRegistro::Empezar();
  struct Olvidar {
    // A destructor, so that recording also ends when one of the assertions leaves the test early.
    // The object is declared before the program and is therefore destroyed after it: the record
    // covers the whole life of the installed services.
    ~Olvidar() { HistorialRegistro::Terminar(); }
  } olvidar;
  ProgramaDePrueba programa;
  QString error;
  // The engine is given to the start itself, which creates the new installation on it. Without a
  // started program there is nothing to check, so the test stops here with the reason it gave.
  ASSERT_TRUE(programa.iniciar({}, &error, GetParam())) << error.toStdString();
  // The rows reach the database through Contexto::db(), which dereferences this pointer.
  ASSERT_NE(Core::BaseDatosAplicacion(), nullptr);
  // Both sides are yes or no answers, so the line works for each engine: with MariaDB the syntax
  // must be MySQL's, with any other it must not be. It keeps the test from passing twice on the
  // same engine.
  ASSERT_EQ(Core::BaseDatosAplicacion()->SintaxisSQL() == esSQL_MySQL, GetParam() == MotorPrueba::MariaDB);

  // Guards the list of notes, since a service may do its work, and fall back, on a thread other
  // than the test's.
  QMutex cerrojo;
  QStringList respaldos;
  ObservadorRespaldos::observar([&](const QString& que) {
    QMutexLocker l(&cerrojo);
    respaldos << que;
  });
  struct Restaurar {
    // The observer refers to the mutex and the list declared above. This object comes after them,
    // so it is destroyed first and the observer is gone before what it refers to.
    ~Restaurar() { ObservadorRespaldos::observar({}); }
  } restaurar;

  // Covers singular and plural: "no está disponible en esta instalación" and "no están disponibles
  // en esta instalación". The sentence made by ServicioVecino::textoNoDisponible has this form. A
  // fallback worded in another way would not be caught here and needs a note or a propio() row.
  static const QRegularExpression noDisponible(QStringLiteral("no est(á|án) disponibles? en esta instalación"));
  // A copy, because the rows of the floors are appended and the shared table must stay as it is.
  // The rows that really call members come first, then the ones that only look at bodies.
  std::vector<Llamada> todas = Llamadas();
  todas.insert(todas.end(), LlamadasPisos().begin(), LlamadasPisos().end());
  for (const Llamada& l : todas) {
    const std::string fila = std::string(l.interfaz) + "::" + l.miembro;
    SCOPED_TRACE(fila);
    {
      QMutexLocker c(&cerrojo);
      // Notes left by the start or by the row before would otherwise be charged to this one.
      respaldos.clear();
    }
    // A new one for each row, so faults and held services do not pass from one row to the next.
    Contexto contexto(programa.ventana());
    // Has to be set before the row runs: propio() joins it to a link's class to find the
    // exceptions of EslabonesAProposito().
    contexto.miembro = l.miembro;
    // The row runs inside the program's own harness, which returns the messages and windows that
    // came up meanwhile. The lambda refers to the row and its Contexto, and both are still there
    // while it runs.
    const Apertura a = programa.ejecutar([&] { l.llamar(contexto); });
    QStringList faltas = contexto.faltas;
    {
      QMutexLocker c(&cerrojo);
      // A note counts whatever the call returned, so a default is found even where its answer
      // looks like a normal one.
      for (const QString& r : respaldos) faltas << QStringLiteral("respondió el respaldo: ") + r;
    }
    // Messages and windows are searched for the sentence only. Other messages, such as a refusal
    // because the customer NOEXISTE is unknown, are proper answers of a real service and are let
    // through.
    for (const auto& m : a.mensajes)
      if (noDisponible.match(m.texto).hasMatch()) faltas << QStringLiteral("dijo: ") + m.texto;
    for (const VentanaVista& v : a.ventanas)
      if (noDisponible.match(v.texto).hasMatch()) faltas << QStringLiteral("mostró: ") + v.texto;
    // An expectation and not an assertion, so one failing row does not hide the others. All that
    // was found for the row is put in one text, headed by its name.
    EXPECT_TRUE(faltas.isEmpty()) << fila << ": " << faltas.join(QStringLiteral("; ")).toStdString();
  }

  // What stands in for the seams left out of the registry is not there.
  const std::vector<std::string> lista = ServiciosInstalados();
  // A set for looking names up. It is read after the rows have run, so a service that was
  // installed while they ran is seen as well.
  const std::set<std::string> instalados(lista.begin(), lista.end());
  // If a seam listed as left out is installed after all, its members are excused from having rows
  // without reason. The failure asks for the entry to be replaced by rows.
  for (const auto& [clase, motivo] : SinInstalar())
    EXPECT_FALSE(instalados.count(clase)) << clase << " is installed now: give its members their rows";
}

// Makes the parameterised test run for the engines; without an instantiation its body would not be
// run at all.
VELMORA_EN_CADA_MOTOR(PredeterminadosEnMotor);
