#include "InstalacionPrograma.h"

#include <QApplication>

#include "ServiciosImpExpLibreria.h"
#include "ui/frmStatusImportar.h"
#include "ui/frmOpciones.h"
#include "aplicacion/AplicacionActual.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/EstadoAplicacion.h"
#include "aplicacion/ServiciosAplicacionPrograma.h"
#include "aplicacion/TrabajosConexiones.h"
#include "aplicacion/ui/ModulosSesion.h"
#include "ayuda/AyudaAplicacion.h"
#include "ayuda/AyudaHTMLArranque.h"
#include "ayuda/ui/VisorAyudaQt.h"
#include "intercambio/ServiciosNubeCliente.h"
#include "intercambio/ui/frmProgresoConexionVWEB.h"
#include "intercambio/ui/frmProgresoConexionVWEBFormulario.h"
#include "servidorweb/ServiciosPuntosWebVWEB.h"
#include "servidorweb/TiendaWebVWEB.h"
#include "servidorweb/ServiciosServidorWebVWEB.h"
#include "servidorweb/VentanasModulosVWEB.h"
#include "servidorweb/clsVWEB.h"
#include "servidorweb/ui/basVWEBVentanas.h"
#include "sincronizacion/ui/LecturaConteoVentana.h"
#include "sincronizacion/ui/InstalacionSincronizacion.h"
#include "sincronizacion/ui/VentanasDBExterna.h"
#include "enlinea/ui/ServiciosColectorEnLinea.h"
#include "enlinea/ui/InstalacionXMLISLR.h"
#include "enlinea/ExportarListViewExcel.h"
#include "enlinea/ui/ProductosInternetVentana.h"
#include "enlinea/clsAPV_Brisca.h"
#include "enlinea/ui/InstalacionCorreo.h"
#include "cuna/ui/FiltroCunaTeclado.h"
#include "servicios/ui/ServiciosIdentificacionBioID.h"
#include "busqueda/ui/ServiciosBusquedaFramework.h"
#include "busqueda/ui/ServiciosBusquedaTouchVentana.h"
#include "touch/ui/TecladoTouchPantalla.h"
#include "registro/RegistroFichasFramework.h"
#include "registro/ui/VentanasFicha.h"
#include "busqueda/ui/frmBusqueda.h"
#include "dialogos/ui/InstalacionDialogos.h"
#include "extensiones/clsExtensiones.h"
#include "fichas/ui/ServiciosFichasFramework.h"
#include "monedas/clsDatosMonedas.h"
#include "clsZelVuzazir.h"
#include "nucleo/Core.h"
#include "ui/RegistroRespaldos.h"
#include "clsManejadorRespaldo.h"
#include "cambios/UsuarioActual.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "seguridad/ui/RegistroFichasSeguridad.h"
#include "ui/RegistroCatalogo.h"
#include "ui/RegistroClientes.h"
#include "ui/RegistroCaja.h"
#include "ui/RegistroFichaCompras.h"
#include "mercancia/ui/RegistroFichasMercancia.h"
#include "mercancia/ui/RegistroFichaEntradaProductos.h"
#include "ajustes/ui/RegistroFichaAjusteInventario.h"
#include "ajustes/ui/RegistroFichaChequeo.h"
#include "cambios/ui/RegistroFichaCambioGarantia.h"
#include "renglones/RegistroRenglonesServicio.h"
#include "ordenes/RegistroFacturacionServicio.h"
#include "comisiones/RegistroComisionesServicio.h"
#include "renglones/ui/EditorInsumosServicioQt.h"
#include "renglones/ui/EditorLineaServicioQt.h"
#include "ordenes/ui/CuotasServicioVentaQt.h"
#include "ordenes/ui/VentanasNavegadorServicios.h"
#include "catalogo/ui/VentanasMaterialTecnico.h"
#include "catalogo/ui/VentanasParametrosServicio.h"
#include "catalogo/ui/RegistroInstalaciones.h"
#include "ordenes/ui/RegistroFichaServicioLite.h"
#include "ordenes/ui/RegistroFichaServicio.h"
#include "personal/ui/RegistroFichaPersonal.h"
#include "personal/ui/RegistroFichasPersonal.h"
#include "personal/ui/RegistroFichaComisiones.h"
#include "personal/ui/RegistroFichaCalculosComisiones.h"
#include "personal/ui/RegistroFichaPagoComisiones.h"
#include "clinica/ui/RegistroFichasClinica.h"
#include "seriales/FabricaRenglonSeriales.h"
#include "seriales/ui/RegistroFichaConsultaSeriales.h"
#include "seriales/ui/VentanaSeriales.h"
#include "traslados/ui/RegistroFichaTrasladoLite.h"
#include "traslados/ui/RegistroFichasTraslado.h"
#include "ui/RegistroFichaProveedores.h"
#include "cuentas/ui/RegistroCuentas.h"
#include "cuentas/ui/RegistroEstadoCuenta.h"
#include "ui/RegistroFiscal.h"
#include "taxes/ImpuestoAplicacion.h"
#include "montaje/ui/RegistroVentas.h"
#include "ui/RegistroInternet.h"
#include "ui/RegistroImagenes.h"
#include "ui/RegistroEditorSecuencias.h"
#include "ui/RegistroImpresionTexto.h"
#include "engine/ui/RegistroReportes.h"
#include "ReportesExpresoPrograma.h"
#include "tablas/ui/RegistroFichasTipo2.h"
#include "stock/TrabajosLoteInventario.h"
#include "shell/clsModoShell.h"
#include "servicios/ServiciosNucleo.h"
#include "shell/ui/frmFondoPantalla.h"
#include "ui/backstage/clsCanvasXAML.h"
#include "ui/backstage/ContextoBackstage.h"
#include "ui/backstage/PaginasBackstage.h"
#include "ui/frmMain.h"
#include "cinta/DefinicionCinta.h"
#include "comandos/ContextoVentanaPrincipal.h"
#include "intercambio/ui/frmBSConexionVCloud.h"
#include "ServiciosNube.h"
#include "ui/EnterEnBotones.h"
#include "ui/frmPropiedadesConexion.h"
#include "ui/frmSeleccionarCarpeta.h"
#include "FabricaContenidoInicio.h"
#include "RegistroServicios.h"
#include "ServiciosAplicacion.h"

InstalacionPrograma::InstalacionPrograma(QApplication& app, EjecutorModosLote& lotes,
                                         const VersionPrograma& version, const QString& producto)
    : app_(app) {
  EnterEnBotones::Instalar();
  // The batch modes of the command line.
  TrabajosConexiones::Registrar(lotes, version);
  TrabajosLoteInventario::Registrar(lotes);
  // The exchange client: the lots, the login test and "/reportarventas".
  ServiciosNubeCliente::Instalar(lotes);
  // Its login test and inventory cut run in the operations window.
  frmProgresoConexionVWEBFormulario::Registrar();
  // Its progress window and the command line's modes that show it.
  frmProgresoConexionVWEB::Instalar(lotes);
  // The import and export utility (the backstage's page) and "/e1".
  ServiciosImpExpLibreria::Instalar(lotes);
  impexp::frmOpciones::Instalar();
  // The review window every price-list import opens before posting.
  frmStatusImportar::Instalar();

  ServiciosNucleo::Instalar();
  RegistroServicios::Instalar<ServiciosAplicacion>(std::make_shared<ServiciosAplicacionPrograma>());
  ServiciosFichasFramework::Instalar();
  AyudaAplicacion::EstablecerArchivoAyuda();
  VisorAyudaQt::Instalar();
  InstalacionDialogos::Instalar();
  frmPropiedadesConexion::Instalar();
  frmSeleccionarCarpeta::Instalar();
  frmBusqueda::Registrar();
  ServiciosBusquedaFramework::Instalar();
  ServiciosBusquedaTouchVentana::Instalar();
  TecladoTouchPantalla::Instalar();
  RegistroFichasFramework::Instalar();
  VentanasFicha::VigilarSalida();
  RegistrarFichasSeguridad();
  RegistrarFichasTipo2();
  RegistrarCatalogo();
  RegistrarClientes();
  RegistrarFiscal();
  RegistrarVentas();
  // Before the registers, whose accounts' services answer the rest and
  // hand the balance refresh on to the ledger's.
  RegistrarCuentas();
  RegistrarCaja();
  RegistrarFichaProveedores();
  RegistrarFichaCompras();
  RegistroFichasMercancia::Registrar();
  RegistrarFichaEntradaProductos();
  // Card 40 asks for the full or the quick transfer window: the quick one
  // takes its variant over the full one registered first.
  RegistroFichasTraslado::Registrar();
  RegistroFichaTrasladoLite::Registrar();
  RegistroFichaAjusteInventario::Registrar();
  RegistroFichaChequeo::Registrar();
  RegistroFichaConsultaSeriales::Registrar();
  // Serialised lines of every document: their serial sets, the store and
  // the entry window.
  FabricaRenglonSeriales::Instalar();
  InstalarVentanaSeriales();
  RegistroFichaCambioGarantia::Registrar();
  // The lines of service orders, which the sales floor makes through its factory.
  RegistroRenglonesServicio::Instalar();
  // A sale reads the service orders it invoices whole, and issues their supplies.
  RegistroFacturacionServicio::Instalar();
  // The commission engine costs the service lines of sales and orders.
  RegistroComisionesServicio::Instalar();
  EditorLineaServicioQt::Instalar();
  EditorInsumosServicioQt::Instalar();
  // After every other filler of the service orders: it passes on to them.
  CuotasServicioVentaQt::Instalar();
  // The order browser over the module windows the floors below installed.
  VentanasNavegadorServicios::Instalar();
  // The technical library, over them too.
  VentanasMaterialTecnico::Instalar();
  // The web-shop server: its start-page notices, the item marks of its
  // points, its commands over the module windows and the offline packages.
  ServiciosServidorWebVWEB::Instalar();
  ServiciosPuntosWebVWEB::Instalar();
  // The web orders a sale is linked to, over the accounts' payment of them.
  TiendaWebVWEB::Instalar();
  // The data collector's count files for the goods and physical count windows.
  LecturaConteoVentana::Instalar();
  VentanasModulosVWEB::Instalar();
  basVWEBVentanas::Instalar();
  // Card 50, the external databases, and the database helpers' services.
  VentanasDBExterna::Instalar();
  // The synchronisation window wraps the accounts' and the exchange
  // client's services: after both.
  InstalacionSincronizacion::Instalar();
  // The online services: the serial data collector.
  ServiciosColectorEnLinea::Instalar();
  // Card 79, the income-tax withholding declaration.
  InstalacionXMLISLR::Instalar();
  // Lists exported to a workbook, and the item look-up by barcode.
  ExportarListViewExcel::Instalar();
  ProductosInternetVentana::Instalar();
  // F12 of the touch point of sale: the customer web shop's orders, when
  // its address is set.
  clsAPV_Brisca::Instalar();
  // The e-mail window: its settings for the options window, and the
  // reports mailed through the company's account.
  InstalacionCorreo::Instalar();
  // Keyboard-wedge card readers and scanners: while one reads, its bursts
  // of keys go to the reader, never into the focused field. The card
  // reading window of the users' credentials goes through it.
  filtroCuna_ = std::make_unique<FiltroCunaTeclado>();
  filtroCuna_->setIntervaloTeclasMs(FiltroCunaTeclado::IntervaloConfigurado());
  app_.installEventFilter(filtroCuna_.get());
  RegistroServicios::Instalar<ServiciosIdentificacion>(
      std::make_shared<ServiciosIdentificacionBioID>(filtroCuna_.get()));
  // The item card's service parameters and the descriptor form of service lines.
  VentanasParametrosServicio::Instalar();
  // Card 84 and the installation options the service line editor asks for.
  RegistroInstalaciones::Instalar();
  // Card 63's simplified variant; the other goes on to the one registered before.
  RegistroFichaServicioLite::Registrar();
  RegistroFichaServicio::Registrar();
  // The staff card (36).
  RegistroFichaPersonal::Registrar();
  RegistroFichasPersonal::Registrar();
  RegistroFichaComisiones::Registrar();
  RegistroFichaCalculosComisiones::Registrar();
  RegistroFichaPagoComisiones::Registrar();
  // The clinic: its reception (81) and specialist's area (90), its windows
  // of the ribbon's clinic group, the history dialog, the patient card, the
  // insurer cover of instalments and the clinical history viewer. After the
  // technical library, over the module windows.
  RegistroFichasClinica::Registrar();
  RegistrarEstadoCuenta();
  RegistrarInternet();
  RegistrarImagenes();
  RegistrarEditorSecuencias();
  RegistrarImpresionTexto();
  RegistrarReportes();
  ReportesExpresoPrograma::Instalar();
  clsModoShell::InstalarEnOpciones(producto);
  frmFondoPantalla::Instalar();
  RegistroRespaldos::Instalar();
  // A backup's comment and manifest name the user and workstation that made it.
  clsManejadorRespaldo::AutorPredeterminado([] {
    QString autor = UsuarioActual::nombre();
    const clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion();
    if (estacion && !estacion->idWS().isEmpty())
      autor += (autor.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("(") + estacion->idWS() + u')';
    return autor;
  });
  // The start page of the main window, over the session's database.
  RegistroServicios::Instalar<FabricaContenidoInicio>(
      std::make_shared<FabricaContenidoInicio>([]() -> std::unique_ptr<IContenidoInicio> {
        Aplicacion* a = AplicacionActual::get();
        return std::make_unique<clsCanvasXAML>(a ? a->clsDB() : nullptr);
      }));
}

InstalacionPrograma::~InstalacionPrograma() {
  RegistroServicios::Retirar<FabricaContenidoInicio>();
  RegistroFichasFramework::Desinstalar();
  ServiciosBusquedaFramework::Desinstalar();
  InstalacionDialogos::Retirar();
  AyudaAplicacion::Liberar();
  ServiciosFichasFramework::Desinstalar();
  // Every service goes while the objects they may refer to still exist.
  RegistroServicios::RetirarTodos();
  if (filtroCuna_) app_.removeEventFilter(filtroCuna_.get());
}

FabricasServiciosArranque InstalacionPrograma::Fabricas(const QString& producto) {
  FabricasServiciosArranque f;
  f.sesion = [](Aplicacion& a) -> std::unique_ptr<ServicioArranque> {
    const bool interactivo =
        EstadoAplicacion::modoLote() == ModoLote::Ninguno && !EstadoAplicacion::modoColaFiscal();
    return std::make_unique<ModulosSesion>(a, interactivo);
  };
  f.datosMonedas = [](Aplicacion& a) -> std::unique_ptr<IDatosMonedas> {
    return std::make_unique<clsDatosMonedas>(a.clsDB(), a.Zel() ? a.Zel()->sDefaultMascaraMoneda
                                                                : QStringLiteral("#,##0.00"));
  };
  f.impuesto = [](Aplicacion& a) -> std::unique_ptr<IImpuesto> {
    return std::make_unique<ImpuestoAplicacion>(a.clsDB());
  };
  f.vweb = [](Aplicacion& a) -> std::unique_ptr<IVWEB> {
    return a.clsDB() ? std::make_unique<clsVWEB>(*a.clsDB()) : nullptr;
  };
  f.ayuda = [](Aplicacion&) -> std::unique_ptr<IAyudaHTML> { return std::make_unique<AyudaHTMLArranque>(); };
  f.extensiones = [producto](Aplicacion& a) -> std::unique_ptr<IExtensionesArranque> {
    return std::make_unique<clsExtensiones>(*a.clsDB(), producto);
  };
  return f;
}

EntradaPrograma::Ganchos InstalacionPrograma::Ganchos(std::unique_ptr<frmMain>& ventana) {
  EntradaPrograma::Ganchos g;
  const auto pantallaInicioGrupo = [] {
    Core::PantallaInicioGrupo();
    return Core::FichaInicio();
  };
  g.pantallaInicioGrupo = pantallaInicioGrupo;
  g.mostrarVentanaPrincipal = [&ventana, pantallaInicioGrupo](qint32 fichaInicio) {
    Aplicacion* a = AplicacionActual::get();
    if (!a) return false;
    ContextoBackstage backstage;
    backstage.db = a->clsDB();
    backstage.zel = a->Zel();
    backstage.opciones = a->clsOpcionManager();
    backstage.estacion = a->clsEstacionDeTrabajo();
    ContextoVentanaPrincipal c;
    c.zel = backstage.zel;
    c.opciones = backstage.opciones;
    c.db = backstage.db;
    c.estacion = backstage.estacion;
    // The web-shop server's tab shows only on that installation.
    c.servidorVWeb = RegistroServicios::obtener<ServiciosNube>()->EsServidorVWeb();
    c.pantallaInicioGrupo = pantallaInicioGrupo;
    c.crearPaginaBackstage = [backstage](qint32 pagina, BarraCinta* cinta) -> QWidget* {
      if (pagina == kPaginaConexionVCloud) return new frmBSConexionVCloud;
      return PaginasBackstage::crear(pagina, cinta, backstage);
    };
    ventana = std::make_unique<frmMain>(c);
    ventana->establecerFichaInicio(fichaInicio);
    if (fichaInicio != Core::kSinFichaInicio)
      ventana->IniciarAT();
    else
      ventana->show();
    return true;
  };
  return g;
}
