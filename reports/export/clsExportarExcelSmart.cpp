/*
 * Turns the records of a finished report into a workbook whose columns follow a fixed table for
 * that report. The Exportar overload for a report gathers title, filter and summed fields and
 * hands them to the other one, which fixes the key, asks whether it qualifies, and writes, closes
 * and renames a temporary file. LlenarHoja lays the sheet out from top to bottom: one row counter
 * goes by reference through title block, headings and detail, so their order decides where each
 * lands. Failures while filling are kept in the EscritorHoja, and Exportar reads them there
 * afterwards. Report 97 has its own heading and detail methods, because its columns come in
 * repeated blocks.
 */
#include "clsExportarExcelSmart.h"

#include <map>

#include <cstdio>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "EscritorHoja.h"
#include "FilasRecordset.h"
#include "IAplicacion.h"
#include "TablasColumnasHoja.h"
#include "campos/AjustesCampos.h"
#include "clsRecordset.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "dialogos/DialogosInstalados.h"
#include "entorno/RegionalVelmora.h"
#include "formato/FormatoValores.h"
#include "numeros/Monto.h"

using ExportacionArchivo::ResultadoHojaMapeada;

namespace {
// The reports with a layout, in the order their keys are tried.
constexpr int kCandidatos[] = {54, 56, 37, 38, 68, 84, 97, 94, 102, 59, 44, 47};
constexpr int kListasPrecios = 10;
// Column indexes start at 0: the blocks begin at column 5, so the last cell is 5 + 10 * 3 - 1 =
// 34.
constexpr int kUltimaColumnaPrecios = 34;  // 5 fixed columns and 10 blocks of 3

// The text of a value as a text column shows it: empty for null, dates and
// numbers in the regional form.
QString textoValor(const QVariant& v) {
  // Tested before the type, because a typed null would otherwise be formatted as its default: a
  // null double would show as 0.
  if (v.isNull()) return QString();
  switch (v.metaType().id()) {
    case QMetaType::QDateTime: {
      const QDateTime f = v.toDateTime();
      // A time of exactly midnight counts as a date without time, so the cell shows the day alone.
      return FormatoValores::formatear(f, f.time() == QTime(0, 0) ? QStringLiteral("ddddd")
                                                                   : QStringLiteral("ddddd ttttt"));
    }
    case QMetaType::QDate:
      return FormatoValores::formatear(v.toDate(), QStringLiteral("ddddd"));
    case QMetaType::Double:
    case QMetaType::Float: {
      QLocale l = RegionalVelmora::locale();
      // Without group separators, and with 15 significant digits that hide binary noise: 0.1 + 0.2
      // shows as 0.3, with the region's decimal mark.
      l.setNumberOptions(QLocale::OmitGroupSeparator);
      return l.toString(v.toDouble(), 'g', 15);
    }
    default:
      return v.toString();
  }
}

// An amount of a typed value or of its stored text.
std::optional<Monto> montoDe(const QVariant& v) {
  // Text takes its own reader and not the regional form of textoValor; Filas sends the text of a
  // Diferencia result back through here to sum it.
  if (v.metaType().id() == QMetaType::QString) return Monto::leerInvariante(v.toString().trimmed());
  return Monto::desdeVariant(v);
}

QDate fechaDe(const QVariant& v) {
  // Null gives an invalid date, which the date rules in Filas turn into an empty text.
  if (v.isNull()) return QDate();
  if (v.metaType().id() == QMetaType::QDate) return v.toDate();
  return clsRecordset::FechaHoraDe(v).date();
}

// The field's value times 100, as a number from the exact amount; a value
// that is no number stays as it is.
QVariant porCien(const QVariant& v) {
  if (v.isNull()) return v;
  const auto m = montoDe(v);
  if (!m) return v;
  const auto r = m->multiplicar(100);
  // The double is made only in this last step, after the multiplication was done on the exact
  // amount: 0.16 gives 16.
  return r ? QVariant(static_cast<double>(r->diezmilesimas()) / Monto::kEscala) : v;
}

// Pads the number of a price list for its field names: 1 gives "01", as in V01, P01, G01 and T01,
// and 10 stays "10".
QString dosDigitos(int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); }

// The report engine's design exposes its title and filter by control name;
// a design without one gives a blank.
QString textoControl(ReporteGrafico& d, const char* control) {
  const QString nombre = QString::fromLatin1(control);
  return d.ExisteControl(nombre) ? d.Texto(nombre) + u' ' : QStringLiteral(" ");
}
}  // namespace

clsExportarExcelSmart::clsExportarExcelSmart(IAplicacion* app) {
  // Only the pointer is captured, so app must outlive this object. Without app the function stays
  // empty, and LlenarHoja tests for that before calling it.
  if (app) compania_ = [app] { return app->Compania_Nombre(); };
}
clsExportarExcelSmart::clsExportarExcelSmart(std::function<QString()> compania) : compania_(std::move(compania)) {}
clsExportarExcelSmart::~clsExportarExcelSmart() = default;

int clsExportarExcelSmart::NumeroCandidato(const QString& clave) {
  // The whole key is compared, so "REPORTES_4" or "REPORTES_470" is not taken for 44 or 47.
  for (const int n : kCandidatos)
    if (clave == QStringLiteral("REPORTES_") + QString::number(n)) return n;
  return -1;
}

bool clsExportarExcelSmart::CandidatoExportar() {
  // Reads the stored key, so ClaveReporte must have been called before. For 44 and 47 each call
  // opens the dialog again.
  const int n = NumeroCandidato(clave_);
  if (n == 44 || n == 47) return PreguntarModoLimpio();
  return n > 0;
}

bool clsExportarExcelSmart::PreguntarModoLimpio() {
  return DialogosInstalados::PromptOpciones(false, 2, 1, QStringLiteral("Formato del Archivo XLS"),
                                            QStringLiteral("Modo Limpio"), QStringLiteral("Modo tradicional"),
                                            QString(), QString()) == 1;
}

ResultadoHojaMapeada clsExportarExcelSmart::Exportar(ReporteGrafico& Arpt, const QString& vNombreArchivo,
                                                     const QString& vClaveReporte) {
  FilasRecordset filas(Arpt.Datos());
  // The columns the report itself totals.
  QStringList totales;
  // Section and control must both be visible and the sum must span the whole report; sums of
  // another scope and hidden ones get no total in the sheet.
  for (const SeccionReporte& s : Arpt.Diseno().secciones)
    for (const ControlReporte& c : s.controles)
      if (s.visible && c.visible && c.resumen.funcion == FuncionResumen::Suma &&
          c.resumen.ambito == AmbitoResumen::Reporte && !c.campo.isEmpty())
        totales << c.campo;
  return Exportar(filas, textoControl(Arpt, "lblTitulo"), textoControl(Arpt, "fldFiltro"), vNombreArchivo,
                  vClaveReporte, totales);
}

ResultadoHojaMapeada clsExportarExcelSmart::Exportar(FilasExportacion& filas, const QString& titulo,
                                                     const QString& filtro, const QString& vNombreArchivo,
                                                     const QString& vClaveReporte, const QStringList& totales) {
  // Cleared first, so that a declined export on a reused object does not show the error or sheet
  // count of the one before.
  error_.clear();
  hojas_ = 0;
  totales_ = totales;
  ClaveReporte(vClaveReporte);
  // Decided before the path is looked at: a report without a layout is Declinada even when the
  // path is empty, and no file is created.
  if (!CandidatoExportar()) return ResultadoHojaMapeada::Declinada;
  NombreArchivo(vNombreArchivo);
  // The message quotes ruta_, so the path has to be stored before the first use of this lambda.
  auto fallo = [this](const QString& e) {
    error_ = QStringLiteral("No se pudo escribir el libro ") + ruta_ + QStringLiteral(": ") + e;
    return ResultadoHojaMapeada::Fallida;
  };
  if (ruta_.isEmpty()) return fallo(QStringLiteral("no se indicó el archivo"));
  const QFileInfo destino(ruta_);
  // The workbook is written beside the target and put in its place whole,
  // so that a failure never leaves a partial file at the path.
  QTemporaryFile temporal(destino.absolutePath() + QStringLiteral("/.") + destino.completeBaseName() +
                          QStringLiteral("-XXXXXX.xlsx"));
  if (!temporal.open()) return fallo(QStringLiteral("no se puede escribir en la carpeta ") + destino.absolutePath());
  // Closing keeps the file and its unique name, which the writer then opens by path.
  temporal.close();

  EscritorHoja hoja;
  if (hoja.Abrir(temporal.fileName(), AjustesCampos::regionales().sDefaultMascaraMoneda))
    LlenarHoja(hoja, filas, titulo, filtro);
  if (hoja.Fallo()) {
    // The message is copied out before the workbook is discarded, so it does not depend on what
    // Descartar leaves behind.
    const QString e = hoja.Error();
    hoja.Descartar();
    return fallo(e);
  }
  // Closing comes before the rename and is checked too, since an error can still appear while the
  // workbook is being finished.
  if (!hoja.Cerrar()) return fallo(hoja.Error());
  // QFile::rename refuses a target that exists; on POSIX systems std::rename replaces it in one
  // step.
  if (std::rename(QFile::encodeName(temporal.fileName()).constData(), QFile::encodeName(ruta_).constData()) != 0)
    return fallo(QStringLiteral("no se pudo reemplazar el archivo"));
  // The temporary name is gone after the rename. The failing returns above leave automatic removal
  // on, so the unfinished file is deleted with the object.
  temporal.setAutoRemove(false);
  // QTemporaryFile creates its file for the owner alone and the rename keeps that mode, so reading
  // is opened to group and others here.
  QFile::setPermissions(ruta_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                   QFileDevice::ReadOther);
  hojas_ = hoja.Hojas();
  return ResultadoHojaMapeada::Escrita;
}

void clsExportarExcelSmart::LlenarHoja(EscritorHoja& hoja, FilasExportacion& filas, const QString& titulo,
                                       const QString& filtro) {
  const QString compania = compania_ ? compania_() + u' ' : QStringLiteral(" ");
  int fila = 0;
  hoja.TitulosHoja(fila, titulo, compania, filtro);

  const int numero = NumeroCandidato(clave_);
  const auto* tabla = TablasColumnasHoja::DeReporte(numero);
  if (numero == 97) {
    // Leaves fila on the lower of its two heading rows, so the format and the step to the first
    // detail row follow here.
    EncabezadoComparativaPrecios(hoja, filas, fila);
    hoja.FormatoEncabezado(fila, kUltimaColumnaPrecios);
    ++fila;
  } else if (tabla) {
    Encabezado(hoja, fila, *tabla);
  }
  // A field missing in the headings has already set the error; the detail would only fail again.
  if (hoja.Fallo()) return;
  // Called once fila has passed the headings, so it receives the first detail row.
  hoja.FijarCabecera(fila);

  if (numero == 97)
    DetalleComparativaPrecios(hoja, filas, fila);
  else if (tabla)
    Filas(hoja, filas, fila, *tabla);
}

void clsExportarExcelSmart::Encabezado(EscritorHoja& hoja, int& fila, const std::vector<ColumnaHoja>& tabla) {
  for (const ColumnaHoja& c : tabla)
    hoja.CeldaEncabezado(fila, c.indice, c.cadena, c.titulo, c.ancho, c.alineacionEncabezado, c.dineroEncabezado);
  // The last entry gives the right edge of the format, so a table must not be empty and must end
  // with its rightmost column.
  hoja.FormatoEncabezado(fila, tabla.back().indice);
  ++fila;
}

bool clsExportarExcelSmart::leer(EscritorHoja& hoja, const FilasExportacion& filas, const QString& campo,
                                 QVariant& valor) {
  if (filas.Leer(campo, valor)) return true;
  // Separates a missing field, which fails the whole export, from a null value, which is a normal
  // result. Callers return at once on false.
  hoja.FijarError(QStringLiteral("los datos del reporte no tienen el campo ") + campo);
  return false;
}

void clsExportarExcelSmart::Filas(EscritorHoja& hoja, FilasExportacion& filas, int& fila,
                                  const std::vector<ColumnaHoja>& tabla) {
  using R = ReglaValorHoja;
  filas.MoveFirst();
  int correlativo = 1;
  QVariant v, resta;
  // The sums of the totalled columns, by the sheet's column.
  std::map<int, Monto> sumas;
  // Only columns that read a field can be totalled. Entries start at zero, and their presence in
  // the map is what later marks a column as summed.
  for (const ColumnaHoja& c : tabla)
    if (c.regla != R::SinValor && c.regla != R::Correlativo && totales_.contains(c.campo, Qt::CaseInsensitive))
      sumas.emplace(c.indice, Monto());
  bool desborde = false;
  while (!filas.Eof() && !hoja.Fallo()) {
    for (const ColumnaHoja& c : tabla) {
      // No cell is written at all, so the column shows just its heading.
      if (c.regla == R::SinValor) continue;
      if (c.regla == R::Correlativo) {
        v = QString::number(correlativo);
      } else {
        if (!leer(hoja, filas, c.campo, v)) return;
        switch (c.regla) {
          case R::Texto:
            // A money column keeps the field's typed value.
            v = c.dineroFilas && !v.isNull() ? v : QVariant(textoValor(v));
            break;
          case R::FechaDiaMesAnio: {
            const QDate f = fechaDe(v);
            v = f.isValid() ? FormatoValores::formatear(f, QStringLiteral("dd/mm/yyyy")) : QString();
            break;
          }
          case R::FechaDiaMesLetras: {
            const QDate f = fechaDe(v);
            v = f.isValid() ? FormatoValores::formatear(f, QStringLiteral("dd-mmm-yyyy")) : QString();
            break;
          }
          case R::Numero: break;
          case R::TasaPorCien:
          case R::Porcentaje: v = porCien(v); break;
          case R::Diferencia: {
            if (!leer(hoja, filas, c.campoResta, resta)) return;
            // A null, a value that is no number or a subtraction without result gives an empty
            // text, not zero: 100.50 less 80.25 gives 20.25, but 100.50 less null stays empty.
            const auto a = v.isNull() ? std::nullopt : montoDe(v);
            const auto b = resta.isNull() ? std::nullopt : montoDe(resta);
            const auto d = a && b ? a->restar(*b) : std::nullopt;
            v = d ? d->toString() : QString();
            break;
          }
          default: break;
        }
      }
      hoja.CeldaValor(fila, c.indice, v, c.alineacion, c.dineroFilas);
      // The value is summed after its rule ran, so a total adds up what the cells hold:
      // differences for Diferencia, scaled values for the percentages.
      if (const auto s = sumas.find(c.indice); s != sumas.end() && !v.isNull())
        if (const auto m = montoDe(v)) {
          const auto r = s->second.sumar(*m);
          if (r) s->second = *r;
          else desborde = true;
        }
    }
    ++fila;
    ++correlativo;
    // fila has already moved on, so the row passed is the next free one.
    hoja.Asentar(fila);
    filas.MoveNext();
  }
  // A correlativo still at 1 means that no record was written, and an empty report gets no totals
  // row.
  if (sumas.empty() || hoja.Fallo() || correlativo == 1) return;
  // The totals row, its caption in the first column that is not summed.
  for (const ColumnaHoja& c : tabla)
    if (!sumas.count(c.indice)) {
      hoja.CeldaValor(fila, c.indice, QStringLiteral("Totales"), 0, false);
      break;
    }
  // A single overflow blanks the totals of all summed columns, so no partial sum is shown as if it
  // were complete.
  for (const auto& [columna, suma] : sumas)
    hoja.CeldaValor(fila, columna, desborde ? QVariant() : QVariant(suma.toString()), 0, true);
  ++fila;
  hoja.Asentar(fila);
}

void clsExportarExcelSmart::EncabezadoComparativaPrecios(EscritorHoja& hoja, FilasExportacion& filas, int& fila) {
  filas.MoveFirst();
  // The list headings come from a record, so without any record no heading is written and fila
  // stays where it was.
  if (filas.Eof()) return;
  ++fila;
  const auto& fijas = TablasColumnasHoja::ComparativaPreciosFija();
  for (const ColumnaHoja& c : fijas) hoja.CeldaEncabezado(fila, c.indice, 0, c.titulo, c.ancho, 0, false);
  int c = static_cast<int>(fijas.size());
  QVariant v;
  // With five fixed columns, list 1 takes columns 5, 6 and 7, and list 10 takes 32, 33 and 34.
  // DetalleComparativaPrecios steps the same way, so both loops must change together.
  for (int i = 1; i <= kListasPrecios; ++i, c += 3) {
    // The list's heading from the first record, on the row above its block.
    if (!leer(hoja, filas, QStringLiteral("V") + dosDigitos(i), v)) return;
    hoja.CeldaEncabezado(fila - 1, c, 0, textoValor(v), 1600, 0, false);
    hoja.CeldaEncabezado(fila, c, 0, QStringLiteral("Precio"), 1600, 0, false);
    hoja.CeldaEncabezado(fila, c + 1, 0, QStringLiteral("Margen"), 700, 0, false);
    hoja.CeldaEncabezado(fila, c + 2, 0, QStringLiteral("T"), 450, 0, false);
  }
}

void clsExportarExcelSmart::DetalleComparativaPrecios(EscritorHoja& hoja, FilasExportacion& filas, int& fila) {
  const auto& fijas = TablasColumnasHoja::ComparativaPreciosFija();
  filas.MoveFirst();
  QVariant v;
  while (!filas.Eof() && !hoja.Fallo()) {
    for (const ColumnaHoja& c : fijas) {
      if (!leer(hoja, filas, c.campo, v)) return;
      hoja.CeldaValor(fila, c.indice, c.dineroFilas && !v.isNull() ? v : QVariant(textoValor(v)), 0, c.dineroFilas);
    }
    int c = static_cast<int>(fijas.size());
    for (int i = 1; i <= kListasPrecios; ++i, c += 3) {
      const QString nn = dosDigitos(i);
      // A list without a price for the item leaves its three cells empty.
      if (!leer(hoja, filas, QStringLiteral("P") + nn, v)) return;
      hoja.CeldaValor(fila, c, v, 0, true);
      if (!leer(hoja, filas, QStringLiteral("G") + nn, v)) return;
      // The margin is multiplied by 100 like the percentage columns of the other reports: 0.25
      // shows as 25.
      hoja.CeldaValor(fila, c + 1, porCien(v), 0, true);
      if (!leer(hoja, filas, QStringLiteral("T") + nn, v)) return;
      // A null is passed on as null, since textoValor would turn it into an empty text.
      hoja.CeldaValor(fila, c + 2, v.isNull() ? v : QVariant(textoValor(v)), 2, false);
    }
    ++fila;
    hoja.Asentar(fila);
    filas.MoveNext();
  }
}

void clsExportarExcelSmart::Instalar(std::function<QString()> compania) {
  ExportacionArchivo::InstalarExportadorHojaMapeada([compania = std::move(compania)](
                                                        ReporteGrafico& diseno, const QString& ruta,
                                                        const QString& clave, QString& error) {
    // A new exporter for each call, so key, path, totals and error do not carry over between
    // exports; only the company function is shared.
    clsExportarExcelSmart exportador(compania);
    const ResultadoHojaMapeada r = exportador.Exportar(diseno, ruta, clave);
    // The caller's text is set only on a failure; a declined report leaves it as it was.
    if (r == ResultadoHojaMapeada::Fallida) error = exportador.Error();
    return r;
  });
}
