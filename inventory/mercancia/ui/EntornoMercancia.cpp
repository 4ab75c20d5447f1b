/*
 * Connects the goods window to the running program by filling its environment structure. Plain
 * values such as the database, session, inventory and workstation flags are read once; the rest
 * are functions that reach services or open windows when the user asks for them. The database and
 * inventory must be set before the lambdas that capture them, since each capture copies the value
 * held at that moment.
 */
#include "EntornoMercancia.h"

#include <QVariant>

#include "ServiciosIntercambioMercancia.h"
#include "ServiciosNube.h"
#include "RegistroServicios.h"
#include "mercancia/SerialesExistencia.h"
#include "ServiciosCompania.h"
#include "ServiciosFichas.h"
#include "ServiciosSeguridad.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "busqueda/basVentanaBusqueda.h"
#include "cambios/UsuarioActual.h"
#include "dialogos/ui/frmPromptDescripcion.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "cobros/ProcedimientosCobro.h"
#include "ImpresionEtiquetasLote.h"
#include "SeleccionLoteIngreso.h"
#include "opciones/clsOpcionManager.h"
#include "ui/frmPedirMonto.h"

namespace {

constexpr qint32 kFichaProveedores = 1;
constexpr qint32 kFichaItems = 2;

// Opens another card on the given key by its number, with dueno as parent. registroUnico is set
// for suppliers and items alike.
void abrirFicha(QWidget* dueno, qint32 numero, const QString& clave) {
  PeticionFicha p;
  p.numero = numero;
  p.clave = clave;
  p.registroUnico = true;
  p.padre = dueno;
  RegistroServicios::obtener<ServiciosFichas>()->AbrirFichaPorNumero(p);
}

}  // namespace

EntornoMercancia EntornoMercancia::DeLaAplicacion() {
  EntornoMercancia e;
  e.db = Core::BaseDatosAplicacion();
  e.sesion = SesionCaja::DeLaAplicacion();
  const typeDatosCompania c = RegistroServicios::obtener<ServiciosCompania>()->DatosCompania();
  // An empty code from the company data keeps the default "DEF"; elegirLote later captures
  // whichever value results.
  if (!c.Inv.isEmpty()) e.inventario = c.Inv;
  e.permiso = [](qint32 p) {
    return RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(p, QString(), QString(), false, false);
  };
  // The result of exec is not looked at: whether the user answered or cancelled has to be read
  // from the Respuesta returned.
  e.pedirMonto = [](QWidget* dueno, const QString& texto, const Monto& inicial, bool porcentaje) {
    frmPedirMonto f(dueno);
    f.FormatoCampo(true, false, porcentaje);
    f.sAceptarPorcentaje(porcentaje);
    f.SetPrompt(texto);
    f.FijarValor(inicial);
    f.exec();
    return f.Respuesta();
  };
  e.confirmarUsuarioDEF = [] { return RegistroServicios::obtener<ServiciosSeguridad>()->ConfirmarUsoUsuarioDEF(); };
  // Without a workstation object the defaults stand: entries and exits allowed, imports not.
  if (const clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion()) {
    e.estacionEntradas = estacion->HE();
    e.estacionSalidas = estacion->HS();
    e.estacionImportacion = estacion->CapImpo();
  }
  e.esServidorWeb = [] { return Servicio<ServiciosNube>()->EsServidorVWeb(); };
  e.recibeEntradasWeb = [] {
    // Capacidades is asked only once the service reports itself available; otherwise the answer is
    // false.
    const auto s = Servicio<ServiciosIntercambioMercancia>();
    return s->Disponible() && s->Capacidades().Recibe();
  };
  // Grouping stays off unless the application, its option manager and the option are all found.
  if (Aplicacion* a = AplicacionActual::get()) {
    if (clsOpcionManager* o = a->clsOpcionManager()) {
      QString texto;
      QVariant numero;
      // The option may come back as a number or as text: 1 or " 1 " turns grouping on, any other
      // value leaves it off.
      if (o->GetOpcionA(eRenglones_AgruparNuevosRenglones_ES, texto, numero))
        e.agruparNuevosRenglones = numero.toInt() == 1 || texto.trimmed() == QStringLiteral("1");
    }
  }
  e.reportes = Servicio<IServicioReportes>();
  // The serials module's, while installed: the registry keeps it alive.
  e.seriales = RegistroServicios::instalado<SerialesExistencia>().get();
  // Captures the pointer alone, not e: this function returns the structure by value, so a
  // reference to the local one could be left dangling.
  e.mostrarBusqueda = [db = e.db](QWidget* dueno, const QString& titulo, const QString& sql) {
    ArgumentosVentanaBusqueda a;
    a.vSQL = sql;
    a.FormOrigen = dueno;
    a.TituloVentana = titulo;
    a.MostrarSiempre = true;
    a.db = db;
    ResultadoVentanaBusqueda r;
    basVentanaBusqueda::MostrarVentanaBusqueda(a, r);
  };
  e.imprimirEtiquetas = [](QWidget* dueno, clsRenglonESInventario& r, const QString& prefijo) {
    ImpresionEtiquetasLote::ImprimirEnAplicacion(dueno, r, prefijo);
  };
  // Folds the two parts of the answer into one number: -1 for a cancel, otherwise the chosen
  // option.
  e.accionSalidaHub = [](QWidget*) {
    const ProcedimientosCobro::Accion a = ProcedimientosCobro::PreguntarAccionDespuesDeGuardar(0, true, true);
    return a.Cancelado ? -1 : a.Opcion;
  };
  // With no database it answers 0, the same as when no batch is chosen, so the caller needs no
  // separate check.
  e.elegirLote = [db = e.db, inv = e.inventario](QWidget* dueno) {
    return db ? SeleccionLoteIngreso::Seleccionar(dueno, *db, inv) : 0;
  };
  e.abrirProveedor = [](QWidget* dueno, const QString& proveedor) { abrirFicha(dueno, kFichaProveedores, proveedor); };
  e.abrirItem = [](QWidget* dueno, const QString& item) { abrirFicha(dueno, kFichaItems, item); };
  // Exactly one of the two filters is set, so the selection is asked for either entries or exits.
  // The chosen category comes back through the reference.
  e.elegirCategoria = [](QWidget*, QString& categoria, bool entrada) {
    Core::FiltrosCategoria f;
    if (entrada)
      f.ingresoMercancia = true;
    else
      f.egresoMercancia = true;
    return Core::SeleccionarCategoriaTransaccion(categoria, f);
  };
  e.editarNotas = [db = e.db](QWidget* dueno, const QString& texto, const QString& titulo, bool& modificado) {
    return frmPromptDescripcion::PedirDescripcion(texto, titulo, 0, dueno, false, &modificado, db);
  };
  return e;
}
