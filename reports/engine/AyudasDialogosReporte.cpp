/*
 * Holds independent static helpers that keep no state between calls; results come back through the
 * return value and reference parameters. The three snapshot methods are the ones that belong
 * together: the yes/no check and the search text share one stock condition, and the selection runs
 * that search text in the window and then reads the date of the chosen code from the database. The
 * remaining methods wrap a dialog, a close decision or a piece of text. Most failures are told by
 * an empty, zero or false answer, so callers must look at it before using the output parameters.
 */
#include "AyudasDialogosReporte.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRegularExpression>

#include "DialogoConfiguracionFiscal.h"
#include "IAplicacion.h"
#include "componente/ReporteGrafico.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogos/DialogosInstalados.h"
#include "mensajes/ServicioMensajes.h"

namespace {
QString producto() {
  // The fallback keeps the title of the message boxes from being blank when the application has no
  // name set.
  const QString n = QCoreApplication::applicationName();
  return n.isEmpty() ? QStringLiteral("Velmora") : n;
}

// Title first, then the three options of each fixed question.
struct PreguntaVentas {
  // Narrow literals, read back with fromUtf8, so the accented letters depend on the strings being
  // compiled as UTF-8.
  const char* textos[4];
};
// Row n - 1 belongs to question n, and index 0 is the title, so an answer of 1 to 3 indexes its
// own text directly. Moving an option changes the meaning of the number returned to callers.
const PreguntaVentas kPreguntas[3] = {
    {{"¿Qué tipo de ventas desea mostrar?", "Sólo ventas válidas facturadas", "Sólo ventas válidas aún sin facturar",
      "Todas las ventas válidas"}},
    {{"¿Cómo desea ordenar los Items?", "Mayor venta primero", "Menor venta primero", "No ordenar"}},
    {{"¿Qué operaciones desea mostrar?", "Ventas y Devoluciones", "Solo Ventas", "Solo Devoluciones"}},
};

bool esBlanco(QChar c) { return c == u' '; }

// Strips only the plain space, unlike trimmed(), which would also take tabs and line breaks. For a
// string of blanks the first loop runs i up to j, the second does nothing and the result is empty.
QString recortarBlancos(const QString& s) {
  qsizetype i = 0, j = s.size();
  while (i < j && esBlanco(s.at(i))) ++i;
  while (j > i && esBlanco(s.at(j - 1))) --j;
  return s.mid(i, j - i);
}
}  // namespace

qint32 AyudasDialogosReporte::PromptOpcionesVentas(qint32 pregunta, QString& texto) {
  if (pregunta < 1 || pregunta > 3) return 0;
  const PreguntaVentas& p = kPreguntas[pregunta - 1];
  auto t = [&](int i) { return QString::fromUtf8(p.textos[i]); };
  qint32 r = DialogosInstalados::PromptOpciones(false, 3, 1, t(0), t(1), t(2), t(3));
  // Anything outside 0 to 3 would index past the four texts, so it becomes 0, the title. Question
  // 2 answered with 1 gives "Mayor venta primero"; answered with 0 it gives "¿Cómo desea ordenar
  // los Items?".
  if (r < 0 || r > 3) r = 0;
  texto = t(r);
  return r;
}

namespace {
// A snapshot that holds stock: the program's own record their stock in
// their lines and leave their total at 0, so a total of pieces or a line
// with stock makes one.
const QString kConExistencia = QStringLiteral(
    " AND (TotalPiezas <> 0 OR EXISTS (SELECT 1 FROM InstantaneasInventario_Detalle D WHERE D.Codigo = "
    "InstantaneasInventario.Codigo AND D.Cantidad <> 0))");
}  // namespace

// Without a dialect the condition reads Inv = NULL, which is true for no row in SQL, so the search
// text stays well formed but finds nothing. Newest snapshots come first.
QString AyudasDialogosReporte::ConsultaInstantaneas(IAplicacion& aplicacion, const QString& inventario) {
  const clsSQLSyntaxEngine* s = aplicacion.clsSQLSyntaxEngine();
  // The search window takes its query as text: the code goes in as the
  // dialect's escaped literal.
  const QString literal = s ? s->Strg(inventario, true) : QStringLiteral("NULL");
  return QStringLiteral("SELECT Codigo, Codigo, Codigo, Fecha FROM InstantaneasInventario WHERE Inv = ") + literal +
         kConExistencia + QStringLiteral(" ORDER BY Fecha DESC");
}

// Uses the same stock condition as ConsultaInstantaneas, so both must change together or a dialog
// could offer an empty list. One row is enough to answer, and the inventory goes in as a bound
// value. A caller must tell the empty optional (no database or a failed read) from false (read,
// and no row).
std::optional<bool> AyudasDialogosReporte::HayInstantaneasInventario(IAplicacion& aplicacion,
                                                                     const QString& inventario) {
  clsDB* db = aplicacion.clsDB();
  if (!db) return std::nullopt;
  clsRecordset rs;
  if (!db->AbrirRsParam(rs,
                        db->Sintaxis().LimitarRegistrosSQL(
                            1, QStringLiteral("SELECT Codigo FROM InstantaneasInventario WHERE Inv = ?") +
                                   kConExistencia),
                        {inventario}, {.soloAvance = true, .avisarError = false}))
    return std::nullopt;
  return !rs.Eof();
}

// Every step that fails returns an empty code: no dialect, window not accepted, malformed code, no
// database, failed read, no row, or an invalid date.
QString AyudasDialogosReporte::SeleccionarInstantaneaInventario(IAplicacion& aplicacion, const QString& inventario,
                                                                QDateTime& fecha) {
  // Checked before the window opens, because ConsultaInstantaneas would otherwise give a search
  // that matches nothing and look like an inventory without snapshots.
  if (!aplicacion.clsSQLSyntaxEngine()) {
    qWarning().noquote() << "reportes: sin dialecto SQL, no se ofrecen las instantáneas de inventario";
    return {};
  }
  QString codigo;
  if (!aplicacion.Ficha_VentanaBusqueda(ConsultaInstantaneas(aplicacion, inventario), codigo, QStringLiteral("-!-"),
                                        nullptr, nullptr, QStringLiteral("1"),
                                        QStringLiteral("Seleccionar punto de partida")))
    return {};
  codigo = codigo.trimmed();
  if (codigo.isEmpty()) return {};
  // Snapshot codes are whole numbers; anything else is not one of them.
  static const QRegularExpression numero(QStringLiteral("^[0-9]{1,18}$"));
  // The limit of 18 digits also protects toLongLong below: the largest code let through,
  // 999999999999999999, still fits in 64 bits, while 19 digits could overflow.
  if (!numero.match(codigo).hasMatch()) {
    qWarning().noquote() << "reportes: código de instantánea no válido" << codigo;
    return {};
  }
  clsDB* db = aplicacion.clsDB();
  if (!db) return {};
  clsRecordset rs;
  if (!db->AbrirRsParam(rs, QStringLiteral("SELECT Fecha FROM InstantaneasInventario WHERE Codigo = ?"),
                        {QVariant(codigo.toLongLong())}))
    return {};
  if (rs.Eof()) return {};
  // A snapshot whose date cannot be read gives no starting point: the
  // reports would otherwise start from an unknown day.
  const QDateTime f = rs.FechaHora(QStringLiteral("Fecha"));
  rs.Close();
  if (!f.isValid()) return {};
  // Assigned only after the last check, which is what leaves the caller's date alone on each
  // earlier return.
  fecha = f;
  return codigo;
}

QDateTime AyudasDialogosReporte::FechaHoraActual() { return QDateTime::currentDateTime(); }

// With "Calle del Sol" and "Norte" the last blank is at 9, the word is "Sol", and the lines become
// "Calle del" and "Sol Norte". With an empty second line the joining blank is trimmed away again.
// A first line that ends in a blank gives up only that blank, and the answer is still true.
bool AyudasDialogosReporte::PasarUltimaPalabra(QString& linea1, QString& linea2) {
  const qsizetype blanco = linea1.lastIndexOf(u' ');
  if (blanco < 0) return false;
  const QString palabra = recortarBlancos(linea1.mid(blanco));
  linea2 = recortarBlancos(palabra + u' ' + linea2);
  linea1 = recortarBlancos(linea1.left(blanco + 1));
  return true;
}

// In mode 0 cancelar is written in both cases. In the other modes it is written only while the
// window is shown; when hidden, the value the caller passed in stands, so it should be
// initialised.
bool AyudasDialogosReporte::ControlarCierreVentana(bool visible, const QString& caption, bool& cancelar,
                                                   qint32 modoCierre) {
  if (modoCierre == 0) {
    cancelar = visible;
    return true;
  }
  if (visible) {
    ServicioMensajes::MsgBox(QStringLiteral("Favor cierre primero esta ventana: ") + caption,
                             vb::OKOnly | vb::Exclamation, producto());
    cancelar = true;
  }
  return false;
}

QString AyudasDialogosReporte::TextoPaginaDe(const QString& pagina, const QString& total) {
  return QStringLiteral("Página ") + pagina + QStringLiteral(" de ") + total;
}

bool AyudasDialogosReporte::EtiquetaPaginaDe(ReporteGrafico& diseno, const QString& etiqueta,
                                             const QString& campoPagina, const QString& campoTotal) {
  // Both fields are checked before anything is written, so a design that lacks one keeps its label
  // as it was. After that the answer is the one FijarTexto gives for the label.
  if (!diseno.ExisteControl(campoPagina) || !diseno.ExisteControl(campoTotal)) return false;
  return diseno.FijarTexto(etiqueta, TextoPaginaDe(diseno.Texto(campoPagina), diseno.Texto(campoTotal)));
}

// The form must be prepared before it is shown, and its values are read only afterwards. With
// noMostrar the call to Mostrar is skipped and the values left by PrepararForm are taken.
bool AyudasDialogosReporte::FiltroImpresoraFiscal(const QDate& desde, const QDate& hasta, QString& condicion,
                                                  bool& notasAlFinal, bool ofrecerNotas, bool noMostrar) {
  // Cleared first so that no early return can leave a condition from a previous run. notasAlFinal,
  // in contrast, is written only on success.
  condicion.clear();
  std::unique_ptr<DialogoConfiguracionFiscal> d = DialogoConfiguracionFiscal::Crear();
  if (!d) {
    ServicioMensajes::MsgBox(
        QStringLiteral("El filtro de impresoras fiscales no está disponible en esta instalación."),
        vb::OKOnly | vb::Exclamation, producto());
    return false;
  }
  if (!d->PrepararForm(desde, hasta, ofrecerNotas)) return false;
  if (!noMostrar && !d->Mostrar()) return false;
  condicion = d->CondicionSQL();
  notasAlFinal = d->NotasAlFinal();
  return true;
}
