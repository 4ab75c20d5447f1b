// One report run: from a key to paper, to the screen or to a file.
#include <exception>

#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include "ImpresionesReporte.h"
#include "CadenasReportes.h"
#include "CaptionsReporte.h"
#include "CarpetasPlantillasReportes.h"
#include "ConfiguracionesPredeterminadas.h"
#include "ConstructorDatosReporte.h"
#include "ContextoCorridaReporte.h"
#include "CreadorDisenoReporte.h"
#include "EstadoReportes.h"
#include "ExportarReporteArchivo.h"
#include "PalabrasPaisDiseno.h"
#include "ValoresGlobales.h"
#include "IAplicacion.h"
#include "RegistroServicios.h"
#include "VentanasReportes.h"
#include "clsDB.h"
#include "clsJqdImpresoraTexto.h"
#include "componente/DocumentoTexto.h"
#include "clsRecordset.h"
#include "clsZelReportes.h"
#include "TablasTemporalesReporte.h"
#include "clsZelReportes_Estado.h"
#include "componente/ReporteGrafico.h"
#include "crudo/ISpoolerImpresion.h"
#include "entorno/EntornoVelmora.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"

namespace {

const QString kModuloReportes = QStringLiteral("REPORTES");
constexpr int kCadenaFechaImpresion = 45002;
constexpr int kCadenaImpuesto = 35124;

// Empties the object's forced printer and templates when the call ends,
// whatever its outcome.
struct ForzadosDeUnaLlamada {
  QString& impresora;
  QString& plantillaTexto;
  QString& plantillaGrafica;
  ~ForzadosDeUnaLlamada() {
    impresora.clear();
    plantillaTexto.clear();
    plantillaGrafica.clear();
  }
};

// The run under way, seen by the builders; the previous one comes back when
// it ends (a builder may run a subreport's own data).
struct CorridaEnCurso {
  ContextoCorridaReporte*& actual;
  ContextoCorridaReporte* anterior;
  CorridaEnCurso(ContextoCorridaReporte*& a, ContextoCorridaReporte* nueva) : actual(a), anterior(a) { actual = nueva; }
  ~CorridaEnCurso() { actual = anterior; }
};

// Empties the library's subreport slots at the start and the end of an
// outermost run.
struct SubreportesVacios {
  EstadoReportes& estado;
  bool exterior;
  SubreportesVacios(EstadoReportes& e, bool x) : estado(e), exterior(x) {
    if (exterior) estado.VaciarSubReportes();
  }
  ~SubreportesVacios() {
    if (exterior) estado.VaciarSubReportes();
  }
};

// The folders text templates may come from: the report template folders of
// the installation and of the data folders, the text templates folder of
// the common data and the one the program installs.
QString CarpetaTextoComun() {
  return QDir::cleanPath(ConfiguracionesPredeterminadas::CarpetaPlantillasTexto(EntornoVelmora::carpetaDatosComun()));
}
QString CarpetaTextoInstalada() {
  return QDir::cleanPath(
      ConfiguracionesPredeterminadas::CarpetaPlantillasTextoInstalacion(EntornoVelmora::carpetaPrograma()));
}

QStringList CarpetasPlantillasTexto() {
  QStringList r = CarpetasPlantillasReportes::Carpetas();
  r << CarpetaTextoComun() << CarpetaTextoInstalada();
  r.removeDuplicates();
  return r;
}

bool DentroDe(const QString& archivo, const QString& carpeta) {
  const QString c = QFileInfo(carpeta).canonicalFilePath();
  return !c.isEmpty() && archivo.startsWith(c.endsWith(u'/') ? c : c + u'/');
}

// The part of a path below a text templates folder ("Ticket.txt",
// "Recibo_Servicios/..."): what follows its "PlantillasImpresion/ModoTexto/";
// empty when it has none.
QString RelativaPlantillaTexto(const QString& ruta) {
  static const QString marca = QStringLiteral("/PlantillasImpresion/ModoTexto/");
  const QString limpia = QDir::cleanPath(ruta);
  const qsizetype i = limpia.lastIndexOf(marca, -1, Qt::CaseInsensitive);
  return i < 0 ? QString() : limpia.mid(i + marca.size());
}

// Where a configured or forced text template leads: a bare name is looked
// for in the folders in order, any other path must be a full one; a path
// below a text templates folder with no file there (the common data
// folder's, as the built-in configurations name them) is the template of
// the same name the program installs. The file itself (links followed)
// must lie inside one of the folders. Empty when it does not.
QString ResolverPlantillaTexto(const QString& configurada) {
  QString ruta = configurada.trimmed();
  ruta.replace(u'\\', u'/');
  if (ruta.isEmpty() || ruta == QLatin1String(".") || ruta == QLatin1String("..")) return {};
  const QStringList carpetas = CarpetasPlantillasTexto();
  QStringList candidatas;
  if (!ruta.contains(u'/')) {
    for (const QString& c : carpetas) candidatas << c + u'/' + ruta;
  } else if (QDir::isAbsolutePath(ruta)) {
    candidatas << ruta;
    const QString relativa = RelativaPlantillaTexto(ruta);
    if (!relativa.isEmpty() && !relativa.split(u'/').contains(QStringLiteral("..")))
      candidatas << CarpetaTextoInstalada() + u'/' + relativa;
  }
  for (const QString& candidata : candidatas) {
    const QFileInfo fi(candidata);
    if (!fi.isFile()) continue;
    const QString real = fi.canonicalFilePath();
    for (const QString& c : carpetas)
      if (DentroDe(real, c)) return real;
    return {};
  }
  return {};
}

// How a template is named to the user: its place inside the text templates
// folders, never a path of this computer.
QString NombrePlantillaParaMensajes(const QString& configurada) {
  QString ruta = configurada.trimmed();
  ruta.replace(u'\\', u'/');
  const QString relativa = RelativaPlantillaTexto(ruta);
  if (!relativa.isEmpty()) return relativa;
  return QFileInfo(ruta).fileName();
}

QString NombreParaMensajes(const typeConfiguracionReporte* t, const QString& clave) {
  return t && !t->NombreReporte.trimmed().isEmpty() ? t->NombreReporte.trimmed() : clave;
}

}  // namespace

bool clsZelReportes::Reporte(qint16 tipo, const PeticionReporte& peticion) {
  d_->impresoraForzada = peticion.ForzarImpresora;
  d_->plantillaTextoForzada = peticion.ForzarPlantillaDOS;
  d_->plantillaGraficaForzada = peticion.ForzarPlantillaWindows;
  ForzadosDeUnaLlamada limpiar{d_->impresoraForzada, d_->plantillaTextoForzada, d_->plantillaGraficaForzada};
  PeticionReporte p = peticion;
  // The printer and templates reach the run through the object only; the
  // management e-mail flag has no effect here.
  p.ForzarImpresora.clear();
  p.ForzarPlantillaDOS.clear();
  p.ForzarPlantillaWindows.clear();
  p.EnviarEmailGerencial = false;
  return ReporteModulo(kModuloReportes, RegistroConstructoresReporte::ClaveNumerada(tipo), p);
}

bool clsZelReportes::ReporteModulo(const QString& modulo, const QString& claveReporte, const PeticionReporte& peticion,
                                   QString* rutaArchivoExportado) {
  if (rutaArchivoExportado) rutaArchivoExportado->clear();
  d_->motivo.clear();
  d_->sinRepetir = false;
  // Every failure of a run is caught here, once: the user is told and the
  // caller gets false.
  try {
    return CorrerReporte(modulo, claveReporte, peticion, rutaArchivoExportado);
  } catch (const std::exception& e) {
    d_->motivo = QString::fromUtf8(e.what());
  } catch (...) {
    d_->motivo = QStringLiteral("error desconocido");
  }
  qWarning().noquote() << "reportes:" << claveReporte << d_->motivo;
  Avisar(QStringLiteral("No se pudo completar el reporte %1: %2").arg(claveReporte, d_->motivo));
  return false;
}

void clsZelReportes::Avisar(const QString& texto) const {
  // An express run shows nothing: what would have been told is logged.
  if (d_->expreso) {
    qWarning().noquote() << "reportes (expreso):" << texto;
    return;
  }
  ServicioMensajes::MsgBox(texto, vb::Exclamation, d_->nombreProducto);
}

bool clsZelReportes::ElegirModoImpresion(const QString& claveReporte, qint32& modo, bool& aceptado) {
  aceptado = false;
  const std::optional<typeConfiguracionReporte> t = Configuracion(claveReporte);
  if (!t) return false;
  if (t->PreferirVersion == ePreguntar) {
    qint32 elegido = 1;
    aceptado = d_->Ventanas()->PreguntarModoImpresion(*this, claveReporte, elegido);
    if (aceptado) modo = elegido;
    return true;
  }
  modo = static_cast<qint32>(t->PreferirVersion);
  aceptado = true;
  return true;
}

void clsZelReportes::EtiquetaImpuestoFactura(const QString& claveReporte, clsJqdImpresoraTexto& impresora,
                                             const QString& texto) {
  if (claveReporte != QLatin1String("REPORTES_1")) return;
  impresora.TagSpecial(1, texto.isEmpty() ? CadenasReportes::texto(kCadenaImpuesto).toUpper() : texto);
}

std::optional<typeConfiguracionReporte> clsZelReportes::Configuracion(const QString& claveReporte) const {
  return d_->estado->Configuraciones().Buscar(claveReporte);
}

bool clsZelReportes::CorrerReporte(const QString& modulo, const QString& claveReporte,
                                   const PeticionReporte& peticion, QString* rutaArchivoExportado) {
  // A run may ask the user (the mode, the report's parameters) and reads
  // what is committed only: never inside an open transaction.
  if (d_->db && d_->db->NivelTransaccion() > 0) {
    d_->motivo = QStringLiteral("transacción abierta");
    qWarning().noquote() << "reportes: el reporte" << claveReporte << "no corre con una transacción abierta";
    return false;
  }
  // The key's configuration: a key nobody registered is no report.
  const std::optional<typeConfiguracionReporte> config = Configuracion(claveReporte);
  if (!config) {
    d_->motivo = QStringLiteral("sin configuración");
    qWarning().noquote() << "reportes: la clave" << claveReporte << "no tiene configuración";
    return false;
  }
  const typeConfiguracionReporte t = *config;
  const QString nombre = NombreParaMensajes(&t, claveReporte);

  // The data builder of the key, and what it takes: anything else is
  // refused before a query is composed or a question asked.
  std::shared_ptr<ConstructorDatosReporte> constructor = RegistroConstructoresReporte::Global().Buscar(modulo, claveReporte);
  if (!constructor) {
    d_->motivo = QStringLiteral("sin constructor de datos");
    Avisar(QStringLiteral("El reporte %1 no está disponible en esta instalación.").arg(nombre));
    return false;
  }
  QString motivo;
  if (!constructor->Declaracion(modulo, claveReporte).Admite(peticion.Parametros, motivo)) {
    d_->motivo = motivo;
    Avisar(QStringLiteral("El reporte %1 no acepta los valores que se le dieron (%2).").arg(nombre, motivo));
    return false;
  }

  // The output mode: graphic in an express run, else the stored one or the
  // user's answer.
  qint32 modo = 1;
  bool aceptado = true;
  if (!d_->expreso) ElegirModoImpresion(claveReporte, modo, aceptado);
  if (!aceptado) {
    d_->motivo = QStringLiteral("modo de impresión no aceptado");
    return false;
  }

  ContextoCorridaReporte contexto;
  contexto.Modulo = modulo;
  contexto.ClaveReporte = claveReporte;
  contexto.Modo = modo;
  contexto.TituloR = peticion.TituloR;
  contexto.Parametros = peticion.Parametros;
  contexto.Expreso = d_->expreso;
  // This run's own copy of the scope: the caller's choice for this run, else
  // the object's launcher choice, else the current company's.
  contexto.Alcance =
      peticion.Alcance ? peticion.Alcance : std::make_shared<const AlcanceCompania>(AlcanceCorridas());
  CorridaEnCurso enCurso(d_->corrida, &contexto);
  // The subreport slots start empty and are emptied again at the end.
  SubreportesVacios vaciar(*d_->estado, enCurso.anterior == nullptr);

  bool hecho = false;
  if (modo == 0)
    hecho = CorrerModoTexto(t, *constructor, contexto, peticion);
  else if (modo == 1)
    hecho = CorrerModoGrafico(t, *constructor, contexto, peticion, rutaArchivoExportado);
  else
    d_->motivo = QStringLiteral("modo de impresión desconocido");
  // After each outermost run the temporary rows of abandoned runs go.
  if (enCurso.anterior == nullptr && d_->temporales) d_->temporales->Purgar(*this);
  return hecho;
}

void clsZelReportes::RastrearCorrida(const ContextoCorridaReporte& contexto) {
  if (!d_->rastreo) return;
  // The query as composed, with "?" in place of each value: the values
  // themselves never reach the trace.
  if (!contexto.RastreoAgregado)
    AgregarRastreo(QStringLiteral("CadenaConexion ") + contexto.ClaveReporte + QLatin1Char('\n') + contexto.SQL);
  for (const QString& l : contexto.Rastreo) AgregarRastreo(l);
}

bool clsZelReportes::CorrerModoTexto(const typeConfiguracionReporte& t, ConstructorDatosReporte& constructor,
                                     ContextoCorridaReporte& contexto, const PeticionReporte& peticion) {
  clsJqdImpresoraTexto impresora(RegistroServicios::instalado<ISpoolerImpresion>());
  const QString configurada = d_->plantillaTextoForzada.isEmpty() ? t.RutaPlantilla_DOS : d_->plantillaTextoForzada;
  // Only a template of the template folders is read.
  const QString plantilla = ResolverPlantillaTexto(configurada);
  if (plantilla.isEmpty()) {
    d_->motivo = QStringLiteral("plantilla fuera de las carpetas de plantillas");
    qWarning().noquote() << "reportes: plantilla de texto no admitida" << configurada;
    Avisar(QStringLiteral("No se encontró la plantilla de texto «%1» del reporte %2. Las plantillas de texto se "
                          "instalan con el programa; si falta, reinstale el programa o elija otra plantilla en la "
                          "configuración del reporte.")
               .arg(NombrePlantillaParaMensajes(configurada), NombreParaMensajes(&t, contexto.ClaveReporte)));
    return false;
  }
  if (!impresora.CargarPlantilla(plantilla, true)) {
    d_->motivo = QStringLiteral("la plantilla no se pudo cargar");
    return false;
  }
  // The ticket's captions in the words of the run's company's country.
  if (contexto.Alcance)
    PalabrasPaisDiseno::Aplicar(impresora.Estado().Plantilla, PalabrasPaisDiseno::DePais(contexto.Alcance->CompaniaPais));
  impresora.NombreDocumento(t.NombreReporte);
  impresora.NombreCompania(peticion.NombreCompania);
  impresora.sFechaImpresion(CadenasReportes::texto(kCadenaFechaImpresion) + QLatin1Char(' ') +
                            FormatoValores::formatear(QDate::currentDate(), QStringLiteral("dd-mmmm-yyyy")));
  impresora.EstablecerMargenesPagina(t.PaginaDOS_AlturaPagina, t.PaginaDOS_MargenSuperior, t.PaginaDOS_MargenInferior,
                                     t.PaginaDOS_MargenIdentar, t.PaginaDOS_HojasSueltas, t.PaginaDOS_Encabezado,
                                     t.PaginaDOS_PiePagina);
  impresora.Emulacion(t.EmulacionImpresora_DOS);

  contexto.Diseno = nullptr;
  if (!constructor.Preparar(*this, contexto)) {
    d_->motivo = contexto.Motivo.isEmpty() ? QStringLiteral("datos no preparados") : contexto.Motivo;
    d_->sinRepetir = contexto.SinRepetir;
    // A user's cancel says nothing; a builder's reason is told.
    if (!contexto.Motivo.isEmpty()) Avisar(contexto.Motivo);
    return false;
  }
  RastrearCorrida(contexto);
  EtiquetaImpuestoFactura(contexto.ClaveReporte, impresora, contexto.DescripcionFiltro);
  if (contexto.SQL.isEmpty() || !d_->db) {
    d_->motivo = QStringLiteral("sin consulta");
    return false;
  }
  clsRecordset rs;
  if (!d_->db->AbrirRsParam(rs, contexto.SQL, contexto.Valores)) {
    d_->motivo = QStringLiteral("la consulta no abrió");
    return false;
  }
  if (contexto.AjusteDatos) contexto.AjusteDatos(rs);
  if (!impresora.ReferenciarRS(rs)) {
    d_->motivo = QStringLiteral("el texto no aceptó los datos");
    return false;
  }
  // A workstation with no printer at all (or whose print server does not
  // answer) sees what would print in the preview, where it can be exported
  // to PDF, instead of a printer error.
  if (!impresora.HayImpresoras()) {
    const QString propio = NombreVista();
    const DocumentoReporte documento = DocumentoTexto::Crear(
        impresora.PaginasTexto(),
        !propio.isEmpty() ? propio : (t.NombreReporte.isEmpty() ? peticion.TituloR : t.NombreReporte));
    if (d_->Ventanas()->MostrarDocumento(*this, contexto.ClaveReporte, documento)) return true;
    d_->motivo = QStringLiteral("no hay impresoras y la vista previa no se mostró");
    return false;
  }
  QString nombreImpresora = d_->impresoraForzada.isEmpty() ? t.NombreImpresora_DOS : d_->impresoraForzada;
  // One copy asked is no extra copy; none or fewer asked is none either.
  int copiasExtra = std::max(0, t.NumeroCopias_DOS - 1);
  // A print the queue did not take is not a print.
  if (!impresora.Imprimir(nombreImpresora, copiasExtra, t.CopiasIntercaladas_DOS, t.PaginaDOS_PausaEntrePaginas)) {
    d_->motivo = impresora.UltimoError().isEmpty() ? QStringLiteral("no se imprimió") : impresora.UltimoError();
    return false;
  }
  ImpresionesReporte::Anotar();
  return true;
}

void clsZelReportes::EstablecerTituloYEncabezado(ReporteGrafico& diseno, const PeticionReporte& peticion,
                                                 const AlcanceCompania& c) const {
  // The design's captions and the report's title in the words of the run's
  // company's country.
  const PalabrasPaisDiseno::Palabras palabras = PalabrasPaisDiseno::DePais(c.CompaniaPais);
  PalabrasPaisDiseno::Aplicar(diseno, palabras);
  const QString titulo = PalabrasPaisDiseno::Traducir(peticion.TituloR, palabras);
  diseno.NombreDocumento = titulo;
  diseno.Caption = titulo;
  const bool tmf = d_->app && d_->app->TMFHabilitado();
  using V = ValoresGlobales;
  diseno.FijarTexto(QStringLiteral("lblTitulo"), titulo + (tmf ? QStringLiteral(".") : QString()));
  if (peticion.NombreCompania.isEmpty()) {
    // The header of the run's company.
    diseno.FijarTexto(QStringLiteral("lblCompaniaFiscal"), c.CompaniaNombreFiscal);
    diseno.FijarTexto(QStringLiteral("lblCompania"), c.CompaniaNombre);
    diseno.FijarTexto(QStringLiteral("lblDireccionCompania"), c.CompaniaDireccion);
    diseno.FijarTexto(QStringLiteral("lblPieDocCompania"), c.CompaniaPieDocumento);
    diseno.FijarTexto(QStringLiteral("lblPieDocCompania2"), c.CompaniaPieDocumento);
    diseno.FijarTexto(QStringLiteral("lblTelefonosCompania"), V::TextoTelefonosCompania(c.CompaniaTelefonos, c.CompaniaPais));
    diseno.FijarTexto(QStringLiteral("lblRIFCompania"), V::TextoRIFCompania(c.CompaniaRIF, c.CompaniaPais));
    return;
  }
  diseno.FijarTexto(QStringLiteral("lblCompania"), peticion.NombreCompania);
  diseno.FijarTexto(QStringLiteral("lblCompaniaFiscal"), peticion.NombreCompania);
  diseno.FijarTexto(QStringLiteral("lblDireccionCompania"), peticion.DireccionCompania);
  diseno.FijarTexto(QStringLiteral("lblTelefonosCompania"), V::TextoTelefonosCompania(peticion.TelefonosCompania, {}));
  diseno.FijarTexto(QStringLiteral("lblRIFCompania"), V::TextoRIFCompania(peticion.RIFCompania, {}));
}

std::unique_ptr<ReporteGrafico> clsZelReportes::CrearDisenoDeLaCorrida(const typeConfiguracionReporte&,
                                                                      const ContextoCorridaReporte& contexto) {
  std::unique_ptr<ReporteGrafico> diseno;
  if (d_->plantillaGraficaForzada.isEmpty()) {
    CrearDisenoReporte(*this, contexto.Modulo, contexto.ClaveReporte, diseno, false);
    return diseno;
  }
  // The caller's template for this call, from the template folders only.
  DatosDisenoReporte datos = CreadorDisenoReporte::DatosDe(*this, contexto.ClaveReporte);
  datos.RutaPlantilla_Windows = d_->plantillaGraficaForzada;
  datos.encontrada = true;
  CreadorDisenoReporte(*this).Crear(contexto.Modulo, contexto.ClaveReporte, datos, diseno, false);
  return diseno;
}

bool clsZelReportes::CorrerModoGrafico(const typeConfiguracionReporte& t, ConstructorDatosReporte& constructor,
                                       ContextoCorridaReporte& contexto, const PeticionReporte& peticion,
                                       QString* rutaArchivoExportado) {
  std::unique_ptr<ReporteGrafico> diseno = CrearDisenoDeLaCorrida(t, contexto);
  if (!diseno) {
    if (d_->motivo.isEmpty()) d_->motivo = QStringLiteral("sin diseño");
    return false;
  }
  PrepararDiseno(*diseno);
  EstablecerTituloYEncabezado(*diseno, peticion, *contexto.Alcance);
  EstablecerEtiquetasPagina(*diseno);

  contexto.Diseno = diseno.get();
  if (!constructor.Preparar(*this, contexto)) {
    d_->motivo = contexto.Motivo.isEmpty() ? QStringLiteral("datos no preparados") : contexto.Motivo;
    d_->sinRepetir = contexto.SinRepetir;
    // A user's cancel says nothing; a builder's reason is told.
    if (!contexto.Motivo.isEmpty()) Avisar(contexto.Motivo);
    return false;
  }
  RastrearCorrida(contexto);
  if (contexto.SQL.isEmpty()) {
    d_->motivo = QStringLiteral("sin consulta");
    return false;
  }
  if (!contexto.DatosEnlazados) {
    if (!EnlazarOrigenDatos(*diseno, contexto.SQL, contexto.Valores, 1, contexto.AjusteDatos)) {
      d_->motivo = QStringLiteral("la consulta no abrió");
      return false;
    }
    contexto.DatosEnlazados = true;
  }
  EstablecerCaptionsDeLaCorrida(*diseno, contexto);

  if (d_->expreso) {
    QString error;
    if (!diseno->Ejecutar(error)) {
      d_->motivo = error;
      return false;
    }
    const QString ruta = ExportarDeLaCorrida(*diseno, contexto, peticion.TituloR);
    if (rutaArchivoExportado) *rutaArchivoExportado = ruta;
    return !ruta.isEmpty();
  }
  const bool mostrado = d_->Ventanas()->MostrarVisor(*this, contexto.ClaveReporte, *diseno, peticion.Previsualizar);
  if (!mostrado && d_->motivo.isEmpty()) d_->motivo = QStringLiteral("el visor no se mostró");
  return mostrado;
}

void clsZelReportes::EstablecerCaptionsDeLaCorrida(ReporteGrafico& diseno, const ContextoCorridaReporte& contexto) {
  // Their own result does not stop the run.
  EstablecerCaptionsReporte(*this, contexto.ClaveReporte, diseno, contexto.DescripcionFiltro);
}

QString clsZelReportes::ExportarDeLaCorrida(ReporteGrafico& diseno, const ContextoCorridaReporte& contexto,
                                            const QString& titulo) {
  // A PDF named after the title in the object's temporary folder, without
  // asking anything; the file goes when the object ends.
  QString extension = QStringLiteral("pdf");
  QString carpeta = RutaTemporalArchivos();
  const QString ruta = ExportarReporteArchivo(*this, titulo, diseno, contexto.ClaveReporte, extension, carpeta);
  if (ruta.isEmpty())
    d_->motivo = QStringLiteral("no se escribió el archivo");
  else
    RegistrarArchivoTemporal(ruta);
  return ruta;
}

void clsZelReportes::FijarAlcanceCorridas(const AlcanceCompania& alcance) { d_->alcance = alcance; }
void clsZelReportes::QuitarAlcanceCorridas() { d_->alcance.reset(); }

AlcanceCompania clsZelReportes::AlcanceCorridas() const {
  if (d_->alcance) return *d_->alcance;
  return d_->estado->AlcancePredeterminado();
}
