/*
 * Carries a list model out to a workbook and shows it to the user. ExportarListView runs the whole
 * job: it asks for a new path, lets EscribirLibro fill the file and then hands the path to the
 * registered document opener. EscribirLibro shows no messages itself; a failure comes back through
 * its error string, and the caller turns it into a message box. The separators that decide which
 * texts are numbers are shared by the whole process behind a mutex, and each export takes one copy
 * of them before writing, so a change made meanwhile cannot mix two readings in one book.
 */
#include "enlinea/ExportarListViewExcel.h"

#include <xlsxwriter.h>

#include <QAbstractItemModel>
#include <QCursor>
#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "RegistroServicios.h"
#include "mensajes/ServicioMensajes.h"
#include "reportes/CarpetaExportaciones.h"
#include "reportes/ExportadorExcel.h"
#include "reportes/IAbridorDocumentos.h"
#include "reportes/LibroXlsx.h"
#include "seguridad/Seguridad.h"

const QString ExportarListViewExcel::kNombrePorDefecto = QStringLiteral("Libro Exportado");
const QString ExportarListViewExcel::kAutor = QStringLiteral("Quenvar 2");
const QString ExportarListViewExcel::kTextoListaVacia =
    QStringLiteral("La lista seleccionada está vacia. No se puede exportar.");
const QString ExportarListViewExcel::kTextoSinHojaCalculo =
    QStringLiteral("Debe tener instalado Microsoft Excel para poder efectuar la Exportación...");

namespace {

// The longest text a cell holds.
constexpr qsizetype kLargoMaximoCelda = 32767;
// Column widths in characters: the spreadsheet's own limits.
constexpr int kAnchoMinimo = 4;
constexpr int kAnchoMaximo = 255;
// Longer numeric texts are codes and stay text.
constexpr qsizetype kLargoMaximoNumero = 8;

// Guards g_ajustes, which stays empty until the separators are first set or first asked for.
QMutex g_mutexAjustes;
std::optional<AjustesCampos> g_ajustes;

// An optional sign, digits and at most one "." with a digit somewhere.
bool EsNumero(const QString& u) {
  // "-", "." and the empty text are refused because no digit was seen; ".5" and "5." pass.
  qsizetype i = 0;
  if (i < u.size() && (u[i] == u'-' || u[i] == u'+')) ++i;
  bool digito = false;
  bool punto = false;
  for (; i < u.size(); ++i) {
    const QChar c = u[i];
    if (c >= u'0' && c <= u'9') {
      digito = true;
    } else if (c == u'.' && !punto) {
      punto = true;
    } else {
      return false;
    }
  }
  return digito;
}

// "dd/mm/yyyy" at the start of the text, alone or followed by a time.
bool EsFechaDiaPrimero(const QString& t) {
  // The length is tested first because the indexes 2 and 5 are only valid in a text long enough.
  if (t.size() < 10 || t[2] != u'/' || t[5] != u'/') return false;
  if (t.size() > 10 && !t[10].isSpace()) return false;
  // The calendar is checked too: "31/02/2024" has the right shape but is no date, so its text is
  // not shortened.
  return QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy")).isValid();
}

// The wait pointer for the export's duration.
class PunteroEspera {
 public:
  // The override cursor needs a running QGuiApplication; under a plain QCoreApplication, or none,
  // the object does nothing, and activo_ makes the destructor restore only what was set here.
  PunteroEspera() : activo_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (activo_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  }
  ~PunteroEspera() {
    if (activo_) QGuiApplication::restoreOverrideCursor();
  }
  // Override cursors form a stack, so a copy would pop it a second time.
  PunteroEspera(const PunteroEspera&) = delete;
  PunteroEspera& operator=(const PunteroEspera&) = delete;

 private:
  bool activo_;
};

}  // namespace

void ExportarListViewExcel::EstablecerAjustes(const AjustesCampos& ajustes) {
  QMutexLocker l(&g_mutexAjustes);
  g_ajustes = ajustes;
}

AjustesCampos ExportarListViewExcel::Ajustes() {
  QMutexLocker l(&g_mutexAjustes);
  // The regional separators are read at the first request and then kept; later requests get the
  // same ones until EstablecerAjustes replaces them.
  if (!g_ajustes) g_ajustes = AjustesCampos::regionales();
  return *g_ajustes;
}

QString ExportarListViewExcel::NombreHojaValido(const QString& hoja) { return ExportadorExcel::NombreHojaValido(hoja); }

ExportarListViewExcel::Celda ExportarListViewExcel::Clasificar(const QString& texto, const AjustesCampos& ajustes) {
  Celda c;
  if (texto.isEmpty()) return c;
  QString u = texto;
  // Thousands separators must go before the decimal one is changed. With "." for thousands and ","
  // for decimals, "1.234,50" becomes "1234,50" and then "1234.50"; in the reverse order the new
  // decimal point would be removed as well and give 123450.
  if (!ajustes.sSepMillar.isEmpty()) u.remove(ajustes.sSepMillar);
  if (!ajustes.sSepDecimal.isEmpty() && ajustes.sSepDecimal != QLatin1String("."))
    u.replace(ajustes.sSepDecimal, QStringLiteral("."));
  if (EsNumero(u)) {
    // The length is that of the cleaned text, sign and point included: "1.234.567" counts 7 and
    // becomes a number, while "123456789" counts 9 and stays text.
    if (u.size() <= kLargoMaximoNumero) {
      bool ok = false;
      const double n = u.toDouble(&ok);
      if (ok) {
        c.tipo = Celda::Tipo::Numero;
        c.numero = n;
        return c;
      }
    }
    c.tipo = Celda::Tipo::Texto;
    // The original text is stored, not the cleaned one, so its separators survive.
    c.texto = texto;
    return c;
  }
  c.tipo = Celda::Tipo::Texto;
  // "05/03/2024 14:30" is cut to "05/03/2024"; being text, it is not reinterpreted by the
  // spreadsheet's own date order.
  c.texto = EsFechaDiaPrimero(texto) ? texto.left(10) : texto;
  return c;
}

bool ExportarListViewExcel::EscribirLibro(const QAbstractItemModel& lista, const QString& ruta, const QString& titulo,
                                          const QString& hoja, const AjustesCampos& ajustes, QString* error) {
  LibroXlsx libro;
  if (!libro.Abrir(ruta, titulo.isEmpty() ? kNombrePorDefecto : titulo, kAutor, NombreHojaValido(hoja), error))
    return false;
  lxw_worksheet* h = libro.Hoja();
  lxw_format* negrita = libro.Negrita();

  const int columnas = lista.columnCount();
  const int filas = lista.rowCount();
  // The lower bound of 0 keeps a negative column count from turning into a huge size_t.
  std::vector<int> anchos(static_cast<size_t>(std::max(columnas, 0)), kAnchoMinimo);
  // Two characters of margin are added, and the limit is applied before narrowing to int: a text
  // of 10 characters asks for a width of 12, one of 300 gets 255.
  auto medir = [&anchos](int c, qsizetype largo) {
    auto& a = anchos[static_cast<size_t>(c)];
    a = std::max(a, static_cast<int>(std::min<qsizetype>(largo + 2, kAnchoMaximo)));
  };
  // The first error ends every loop below, since each one tests it, and is what Cerrar receives at
  // the end.
  lxw_error e = LXW_NO_ERROR;
  for (int c = 0; c < columnas && e == LXW_NO_ERROR; ++c) {
    const QString caption = lista.headerData(c, Qt::Horizontal).toString().left(kLargoMaximoCelda);
    e = worksheet_write_string(h, 0, static_cast<lxw_col_t>(c), caption.toUtf8().constData(), negrita);
    medir(c, caption.size());
  }
  for (int r = 0; r < filas && e == LXW_NO_ERROR; ++r) {
    // Row 0 of the sheet holds the headers, so the list's row 0 lands on sheet row 1.
    const auto fila = static_cast<lxw_row_t>(r) + 1;
    for (int c = 0; c < columnas && e == LXW_NO_ERROR; ++c) {
      const QString t = lista.data(lista.index(r, c)).toString();
      const auto col = static_cast<lxw_col_t>(c);
      // The first column bypasses Clasificar, so a short code such as "00123" keeps its zeros
      // instead of becoming 123. An empty text writes no cell.
      if (c == 0) {
        if (!t.isEmpty()) {
          e = worksheet_write_string(h, fila, col, t.left(kLargoMaximoCelda).toUtf8().constData(), nullptr);
          medir(c, t.size());
        }
        continue;
      }
      const Celda v = Clasificar(t, ajustes);
      switch (v.tipo) {
        case Celda::Tipo::Vacia:
          break;
        case Celda::Tipo::Numero:
          e = worksheet_write_number(h, fila, col, v.numero, nullptr);
          // Measured on the list's text rather than the stored double, so the width includes the
          // separators the user saw.
          medir(c, t.size());
          break;
        case Celda::Tipo::Texto:
          e = worksheet_write_string(h, fila, col, v.texto.left(kLargoMaximoCelda).toUtf8().constData(), nullptr);
          // Measured after classification: a date with its time dropped asks for 10 characters
          // plus the margin.
          medir(c, v.texto.size());
          break;
      }
    }
  }
  // Every column as wide as its longest text, header included.
  for (int c = 0; c < columnas && e == LXW_NO_ERROR; ++c)
    e = worksheet_set_column(h, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), anchos[static_cast<size_t>(c)],
                             nullptr);
  // Reached after a failed write too, so the book is closed on every path once it has been opened.
  return libro.Cerrar(e, error);
}

void ExportarListViewExcel::ExportarListView(const QAbstractItemModel& Lista, const QString& TituloLibro,
                                             const QString& NombreHoja) {
  const QString producto = Seguridad::NombreProducto();
  if (Lista.rowCount() == 0) {
    ServicioMensajes::MsgBox(kTextoListaVacia, vb::Information, producto);
    return;
  }
  const QString titulo = TituloLibro.isEmpty() ? kNombrePorDefecto : TituloLibro;
  const QString hoja = NombreHoja.isEmpty() ? kNombrePorDefecto : NombreHoja;
  QString error;
  bool escrito = false;
  QString ruta;
  {
    // This block ends before any message box appears, so the normal pointer is back when the user
    // has to answer.
    const PunteroEspera espera;
    ruta = CarpetaExportaciones::RutaArchivoNuevo(titulo, QStringLiteral("xlsx"));
    if (ruta.isEmpty())
      error = QStringLiteral("no hay una carpeta temporal disponible");
    else
      escrito = EscribirLibro(Lista, ruta, titulo, hoja, Ajustes(), &error);
  }
  // Covers both a missing folder and a failed write; error already holds the reason.
  if (!escrito) {
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo crear el libro exportado: ") + error, vb::Critical,
                             QStringLiteral("Error"));
    return;
  }
  // No program on this desktop opens a workbook: the file stays where it
  // was written, and the user is told where.
  if (!Servicio<IAbridorDocumentos>()->Abrir(ruta))
    ServicioMensajes::MsgBox(kTextoSinHojaCalculo + QStringLiteral("\n\nEl archivo está en: ") + ruta,
                             vb::Exclamation, producto);
}

// One shared object is enough, because the class adds no instance fields and every export works on
// its own local variables.
void ExportarListViewExcel::Instalar() {
  RegistroServicios::Instalar<IExportadorListas>(std::make_shared<ExportarListViewExcel>());
}
