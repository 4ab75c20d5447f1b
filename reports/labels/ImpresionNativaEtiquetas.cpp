/*
 * Turns the queue into rows of a temporary table and has the text printer merge them into a
 * template. ImprimirModoNativo runs in a fixed order: definition, template path, barcodes,
 * template loading, row writing in one transaction, reading the rows back and printing. Columnas,
 * SentenciaInsercion and Valores are tied together by position alone, so they must change
 * together. The text printer is kept between runs, and its settings are therefore set again in
 * each one.
 */
#include "ImpresionNativaEtiquetas.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QVariant>

#include <map>

#include "CadenasReportes.h"
#include "IAplicacion.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "ImpresionGraficaEtiquetas.h"
#include "clsEtiquetas.h"
#include "clsJqdImpresoraTexto.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "computed/clsReporteTemporal.h"
#include "crudo/ISpoolerImpresion.h"
#include "entorno/EntornoVelmora.h"
#include "mensajes/ServicioMensajes.h"

namespace {

const QString kSubcarpetaPlantillas = QStringLiteral("PlantillasImpresion/Etiquetas");

// A text column takes NULL for an empty text.
QVariant texto(const QString& t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }
// The amount stays a Monto inside the variant; it is not turned into a floating-point number or a
// text here.
QVariant monto(const Monto& m) { return QVariant::fromValue(m); }

// Compares text only, so both paths must already be clean. The added slash keeps
// "/d/Etiquetas2/a.txt" from passing as inside "/d/Etiquetas". An empty folder is refused first,
// because with the slash added it would match every absolute path.
bool dentroDe(const QString& archivo, const QString& carpeta) {
  if (carpeta.isEmpty()) return false;
  return archivo.startsWith(carpeta.endsWith(u'/') ? carpeta : carpeta + u'/');
}

}  // namespace

ImpresionNativaEtiquetas::ImpresionNativaEtiquetas(std::shared_ptr<ISpoolerImpresion> spooler)
    : spooler_(std::move(spooler)) {}

// Defined here, where clsJqdImpresoraTexto is a complete type, as the unique_ptr member needs for
// its deletion.
ImpresionNativaEtiquetas::~ImpresionNativaEtiquetas() = default;

// A spooler given to the constructor wins; otherwise the installed one is looked up at each call.
// A changed spooler replaces the text printer, so a reference from an earlier call should not be
// kept across another.
clsJqdImpresoraTexto& ImpresionNativaEtiquetas::ImpresoraTexto() {
  const std::shared_ptr<ISpoolerImpresion> spooler =
      spooler_ ? spooler_ : RegistroServicios::instalado<ISpoolerImpresion>();
  // One text printer for the runs of this object, made again when the
  // program's spooler changed.
  if (!texto_ || spooler != spoolerTexto_) {
    texto_ = std::make_unique<clsJqdImpresoraTexto>(spooler);
    spoolerTexto_ = spooler;
  }
  // Switched on again at each call because a run switches it off just before printing.
  texto_->AvisarErrores(true);
  return *texto_;
}

void ImpresionNativaEtiquetas::Avisar(const QString& texto) {
  ServicioMensajes::MsgBox(texto, vb::OKOnly | vb::Exclamation);
}

QString ImpresionNativaEtiquetas::CarpetaPlantillas() {
  const QString archivo = clsEtiquetas::RutaEtiquetasN();
  const QString datos = archivo.isEmpty() ? QString() : QFileInfo(archivo).absolutePath();
  return QDir::cleanPath(datos + u'/' + kSubcarpetaPlantillas);
}

QString ImpresionNativaEtiquetas::CarpetaPlantillasInstalacion() {
  // cleanPath folds the "..": a program in /opt/v/bin gives
  // /opt/v/share/velmora/PlantillasImpresion/Etiquetas.
  return QDir::cleanPath(EntornoVelmora::carpetaPrograma() + QStringLiteral("/../share/velmora/") +
                         kSubcarpetaPlantillas);
}

// An empty result means refusal, and only then is motivo written. An existing file comes back with
// its links resolved, so the path returned is the very one that was checked.
QString ImpresionNativaEtiquetas::ResolverPlantilla(const QString& ruta, QString* motivo) {
  auto rechazo = [&](const QString& m) {
    if (motivo) *motivo = m;
    return QString();
  };
  QString limpia = ruta.trimmed();
  // Paths written with backslashes are brought to the form that the checks below compare.
  limpia.replace(u'\\', u'/');
  if (limpia.isEmpty()) return rechazo(QStringLiteral("La definición de etiqueta no indica ninguna plantilla."));
  const QStringList carpetas{CarpetaPlantillas(), CarpetaPlantillasInstalacion()};
  const QString fuera = QStringLiteral("La plantilla de etiquetas «") + QFileInfo(limpia).fileName() +
                        QStringLiteral("» no está en la carpeta de plantillas de etiquetas.");
  // A relative path would depend on the process's current folder, so it is refused rather than
  // completed.
  if (!QDir::isAbsolutePath(limpia)) return rechazo(fuera);
  // Must come before the folder test: "/d/Etiquetas/../otra/a.txt" begins with "/d/Etiquetas/" but
  // is really "/d/otra/a.txt".
  limpia = QDir::cleanPath(limpia);
  const QFileInfo fi(limpia);
  if (!fi.exists()) {
    // A missing file inside a folder is the text printer's to report
    // when it loads it.
    for (const QString& c : carpetas)
      if (dentroDe(limpia, c)) return limpia;
    return rechazo(fuera);
  }
  // Links are followed: the file itself must lie in a folder.
  const QString real = fi.canonicalFilePath();
  if (!fi.isFile() || real.isEmpty()) return rechazo(fuera);
  // The folders are resolved as well, so one that is itself reached through a link still matches.
  // A folder that does not exist resolves to an empty path, which dentroDe refuses.
  for (const QString& c : carpetas)
    if (dentroDe(real, QFileInfo(c).canonicalFilePath())) return real;
  return rechazo(fuera);
}

// The order is a contract: the INSERT names the columns from this list and Valores supplies the
// values by position. A new column needs its value at the same place there. The SELECT that feeds
// the text printer uses the list too.
const QStringList& ImpresionNativaEtiquetas::Columnas() {
  static const QStringList c{
      QStringLiteral("cpoALICUOTAIMPUESTO"),
      QStringLiteral("cpoALICUOTAIMPUESTOC"),
      QStringLiteral("cpoBARCODE"),
      QStringLiteral("cpoCODIGOPATRON"),
      QStringLiteral("cpoDESCRIPCION"),
      QStringLiteral("cpoEXENTO"),
      QStringLiteral("cpoCODIGOENTRADA"),
      QStringLiteral("cpoCODIGOITEM"),
      QStringLiteral("cpoCODIGOLISTADEPRECIOS"),
      QStringLiteral("cpoCODIGOMARCA"),
      QStringLiteral("cpoIMPUESTO"),
      QStringLiteral("cpoIMPUESTOC"),
      QStringLiteral("cpoNOMBRECORTOLISTAPRECIOS"),
      QStringLiteral("cpoPRECIOCONIMPUESTO"),
      QStringLiteral("cpoPRECIOCONIMPUESTOC"),
      QStringLiteral("cpoPRECIOSINIMPUESTO"),
      QStringLiteral("cpoPRECIOSINIMPUESTOC"),
      QStringLiteral("cpoTITULOIMPUESTO"),
      QStringLiteral("cpoTITULOPATRONCANTIDAD"),
      QStringLiteral("cpoNOMBRECOMPANIA"),
      QStringLiteral("cpoNOMBRECOMERCIALCOMPANIA"),
      QStringLiteral("cpoPRECIOCONIMPUESTO2"),
      QStringLiteral("cpoPRECIOCONIMPUESTOC2"),
      QStringLiteral("cpoPRECIOSINIMPUESTO2"),
      QStringLiteral("cpoPRECIOSINIMPUESTOC2"),
      QStringLiteral("Fecha"),
      QStringLiteral("cpoDESCUENTOALICUOTA"),
      QStringLiteral("cpoDESCUENTOALICUOTAC"),
      QStringLiteral("cpoPRECIODESCUENTOSINIMPUESTOC"),
      QStringLiteral("cpoPRECIODESCUENTOCONIMPUESTOC"),
      QStringLiteral("idInstancia"),
      QStringLiteral("Renglon"),
  };
  return c;
}

// For 2 rows it builds two groups of 32 placeholders, to be bound with 64 values row by row. Zero
// or a negative count is treated as one row.
QString ImpresionNativaEtiquetas::SentenciaInsercion(int filas) {
  const QStringList& c = Columnas();
  const QString fila = u'(' + QStringList(c.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + u')';
  return QStringLiteral("INSERT INTO RptTemporal_Etiquetas (") + c.join(QStringLiteral(", ")) +
         QStringLiteral(") VALUES ") + QStringList(qMax(1, filas), fila).join(QStringLiteral(", "));
}

// Empty texts become NULL through texto, including the exemption column when the item is not
// exempt. idInstancia goes in as it is, the run having stopped earlier if it was empty.
QVariantList ImpresionNativaEtiquetas::Valores(const typeEtiquetasAImprimir& e, const QString& barcode,
                                               const QString& nombreCompania, const QString& nombreComercial,
                                               const QDateTime& fecha, const QString& idInstancia, qint32 renglon) {
  return {
      monto(e.AlicuotaImpuesto),
      texto(e.AlicuotaImpuestoC),
      texto(barcode),
      QString::number(e.CodigoPatron),
      texto(e.Descripcion),
      texto(e.ExentoDeImpuesto ? QStringLiteral("EXENTO") : QString()),
      texto(e.idEntrada),
      texto(e.idItem),
      texto(e.idListaPrecios),
      texto(e.idMarca),
      monto(e.Impuesto),
      texto(e.ImpuestoC),
      texto(e.NombreCortoLista),
      monto(e.PrecioConImpuesto),
      texto(e.PrecioConImpuestoC),
      monto(e.PrecioSinImpuesto),
      texto(e.PrecioSinImpuestoC),
      texto(e.TituloImpuesto),
      texto(e.TituloPatronCantidad),
      texto(nombreCompania),
      texto(nombreComercial),
      monto(e.PrecioConImpuesto2),
      texto(e.PrecioConImpuestoC2),
      monto(e.PrecioSinImpuesto2),
      texto(e.PrecioSinImpuestoC2),
      // The label's date without its time.
      QDateTime(fecha.date(), QTime(0, 0)),
      monto(e.DescuentoAlicuota),
      texto(e.DescuentoAlicuotaC),
      texto(e.PrecioDescuentoSinImpuestoC),
      texto(e.PrecioDescuentoConImpuestoC),
      idInstancia,
      renglon,
  };
}

bool ImpresionNativaEtiquetas::ImprimirModoNativo(clsEtiquetas& motor) {
  IAplicacion* app = motor.Aplicacion();
  clsDB* db = app ? app->clsDB() : nullptr;
  // Without an application or a database the run ends with no message.
  if (!db) return false;

  // The definitions of the engine's nature; without them nothing prints
  // and nothing is said.
  QList<typeModoImpresionEtiquetasN> definiciones;
  if (!motor.CargarDefinicionesNEnUso(definiciones, motor.NaturalezaEtiqueta())) return false;

  const QList<typeEtiquetasAImprimir>& cola = motor.ColaEtiquetas();
  const QString errorEtiqueta = CadenasReportes::texto(kCadenaErrorEtiqueta);
  if (cola.isEmpty()) {
    Avisar(errorEtiqueta);
    return false;
  }
  // With no printer in the system the printer's language means nothing:
  // the labels are drawn, in the general layout, into the preview.
  if (!ImpresoraTexto().HayImpresoras()) return ImpresionGraficaEtiquetas(motor).VistaPreviaGeneral();

  // Every record of a job names the same definition: the last one's.
  const qint32 formato = cola.last().Formato;
  // n is the highest usable index, since entry 0 is not accepted as a definition: a list of 4
  // allows Formato 1 to 3. An empty list gives -1 and refuses every number.
  const qint32 n = static_cast<qint32>(definiciones.size()) - 1;
  if (formato < 1 || formato > n) {
    Avisar(QStringLiteral("La definición de etiqueta número ") + QString::number(formato) +
           QStringLiteral(" no existe en la configuración de etiquetas en modo nativo."));
    return false;
  }
  const typeModoImpresionEtiquetasN definicion = definiciones.at(formato);
  QString motivo;
  const QString plantilla = ResolverPlantilla(definicion.UbicacionArchivo, &motivo);
  if (plantilla.isEmpty()) {
    Avisar(motivo);
    return false;
  }

  // The barcode of each label, read before anything is written: the cost
  // layer's own for item labels (the record's when the layer has none),
  // the record's for simple-number labels.
  QStringList barcodes;
  barcodes.reserve(cola.size());
  const QString inventario = app->Compania_Inventario();
  // Fills barcodes in queue order, as the writing loop reads it by the same index. An item label
  // with no barcode from either source stops the whole run and is named in the message. A
  // simple-number label is accepted even when its barcode is empty, and the column then gets NULL.
  for (const typeEtiquetasAImprimir& e : cola) {
    QString barcode;
    bool hay = false;
    if (motor.NaturalezaEtiqueta() == clsEtiquetas::eNumeroSimple) {
      barcode = e.Barcode;
      hay = true;
    } else {
      hay = motor.ObtenerBarcodeCapa(inventario, e.idItem, e.idUnidad, e.idCapa, barcode) && !barcode.isEmpty();
      if (!hay && !e.Barcode.isEmpty()) {
        barcode = e.Barcode;
        hay = true;
      }
    }
    if (!hay) {
      Avisar(errorEtiqueta + e.idItem);
      return false;
    }
    barcodes << barcode;
  }

  // Fetched again, which also turns the printer's own messages on for the loading of the template.
  clsJqdImpresoraTexto& impresora = ImpresoraTexto();
  // The text printer says itself why a template could not be loaded.
  if (!impresora.CargarPlantilla(plantilla, true)) return false;

  clsReporteTemporal temporales(*db, app);
  // This identifier marks every row of the run and later selects just those rows back from the
  // table.
  const QString instancia = temporales.rtemp_Otros(clsReporteTemporal::TablaTemporal::Etiquetas);
  if (instancia.isEmpty()) {
    Avisar(errorEtiqueta + cola.first().idItem);
    return false;
  }

  // The rows of the run, all or none; a failure is told once the
  // transaction is over. The copies of one label go in statements of up to
  // kFilasPorSentencia rows, each statement prepared once per size, so a
  // failed statement names its label.
  const QString nombreCompania = app->Compania_Nombre();
  const QString nombreComercial = app->Compania_NombreComercial();
  const QDateTime fecha = motor.FechaEtiqueta();
  QString itemFallido;
  // escrito carries the outcome through the whole block: once false, both loops stop. If the
  // transaction cannot be opened, there is nothing to roll back and the first label is named.
  bool escrito = db->vBeginTrans();
  if (escrito) {
    std::map<int, std::unique_ptr<clsSentenciaPreparada>> sentencias;
    // Counts across the whole queue, not per label: labels with Repetir 2 and 3 get rows 1 to 2
    // and 3 to 5. The SELECT orders by it, so the labels print in queue order.
    qint32 renglon = 1;
    for (qsizetype i = 0; escrito && i < cola.size(); ++i) {
      const typeEtiquetasAImprimir& e = cola.at(i);
      for (qint32 hechas = 0; escrito && hechas < e.Repetir;) {
        // With Repetir 23 the statements carry 10, 10 and 3 rows, so only two sizes are prepared.
        // A label with Repetir 0 never enters the loop and writes no row.
        const int filas = static_cast<int>(qMin<qint32>(kFilasPorSentencia, e.Repetir - hechas));
        QVariantList valores;
        valores.reserve(filas * Columnas().size());
        for (int f = 0; f < filas; ++f)
          valores += Valores(e, barcodes.at(i), nombreCompania, nombreComercial, fecha, instancia, renglon + f);
        // A reference to the map's slot, which is null the first time a size appears; the
        // statement prepared below stays there for later labels of the same size.
        std::unique_ptr<clsSentenciaPreparada>& sentencia = sentencias[filas];
        if (!sentencia) sentencia = db->Preparar(SentenciaInsercion(filas), false);
        escrito = sentencia && sentencia->Preparada() && sentencia->Ejecutar(valores);
        if (!escrito) itemFallido = e.idItem;
        hechas += filas;
        renglon += filas;
      }
    }
    if (escrito) {
      escrito = db->vCommitTrans(false);
      // A commit covers every label at once, so the message names the last one.
      if (!escrito) itemFallido = cola.last().idItem;
    } else {
      db->vRollBackTrans();
    }
  } else {
    itemFallido = cola.first().idItem;
  }
  if (!escrito) {
    Avisar(errorEtiqueta + itemFallido);
    return false;
  }

  clsRecordset filas;
  if (!db->AbrirRsParam(filas,
                        QStringLiteral("SELECT ") + Columnas().join(QStringLiteral(", ")) +
                            QStringLiteral(" FROM RptTemporal_Etiquetas WHERE idInstancia = ? ORDER BY Renglon"),
                        {instancia})) {
    Avisar(errorEtiqueta + cola.last().idItem);
    return false;
  }

  // Continuous paper of 66 lines, no margins, header or footer.
  impresora.EstablecerMargenesPagina(66, 0, 0, 0, false, 0, 0);
  // Each copy is a row of its own in this recordset, so repeated labels come from the data.
  impresora.ReferenciarRS(filas);
  impresora.Emulacion(definicion.Emulacion);
  // The failure is told here, once, with the printer's reason.
  impresora.AvisarErrores(false);
  QString nombreImpresora = definicion.NombreImpresora;
  int copias = 0;
  if (!impresora.Imprimir(nombreImpresora, copias, false, false)) {
    // The printer's reason may be empty, and the sentence then simply ends with a full stop.
    QString razon = impresora.UltimoError();
    Avisar(QStringLiteral("No se pudieron imprimir las etiquetas en modo nativo") +
           (razon.isEmpty() ? QStringLiteral(".") : QStringLiteral(":\n\n") + razon));
    return false;
  }
  return true;
}
