/*
 * Drives the printer with short frames, each a command letter followed by its fields, sent over
 * enlace_. DatosEncabezado only stores the customer's data; the first PasarLinea opens the
 * document and prints it, further lines add items, and Totalizar sends payments and closes.
 * estadoDocumento_ ties these steps together: Enviar cancels the document and sets it to 0 when an
 * answer is lost, so code that goes on after a failed send must look at it first. Reports, the
 * drawer, receipts and non-fiscal texts use the same link but leave that state alone unless an
 * answer is lost.
 */
#include "drivers/npf542/clsPrinterFiscalNPF542.h"

#include <QStringList>

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "archivos/FileTool.h"
#include "clsZelVuzazir.h"
#include "drivers/RelojMonotonoSistema.h"
#include "drivers/TrazaImpresoraFiscal.h"
#include "drivers/npf542/EnlaceNPF542.h"
#include "drivers/npf542/EntornoDriverNPF542.h"
#include "drivers/npf542/TextoNPF542.h"
#include "formato/FormatoValores.h"
#include "impresora/IEntornoImpresionFiscal.h"
#include "mensajes/ServicioMensajes.h"
#include "perifericos/PuertoSerieQt.h"
#include "seguridad/Seguridad.h"
#include "texto/FuncionesTexto.h"
#include "texto/TablaCadenas.h"

namespace {

constexpr int kCadenaTasaDesconocida = 62950;
constexpr int kCadenaCantidadNegativa = 62951;
constexpr int kCadenaMontoExcedido = 62952;
constexpr int kCadenaZNoConfirmado = 62953;
constexpr int kCadenaZIlegible = 62954;
constexpr int kCadenaDocumentoAnulado = 62955;

// Takes the message from the string table, or the built-in Spanish text when the table gives an
// empty one.
QString Cadena(int id, const char* respaldo) {
  const QString t = TablaCadenas::zelVuzazir().texto(id);
  return t.isEmpty() ? QString::fromUtf8(respaldo) : t;
}

QString TextoDescuentosGlobales() {
  return QStringLiteral("No estan permitidos los descuentos globales en esta impresora fiscal");
}

// Amount fields carry no sign, so quantities and payments go through here before they are
// formatted.
Monto Absoluto(const Monto& m) { return m.esNegativo() ? -m : m; }

QByteArray B(const char* s) { return QByteArray(s); }

// The lines of a wrapped text (the first entry of the wrap is always empty).
QStringList Envolver(const QString& texto, int ancho) {
  QString copia = texto;
  QStringList lineas;
  FuncionesTexto::JustificarTexto(copia, ancho, lineas);
  if (!lineas.isEmpty()) lineas.removeFirst();
  return lineas;
}

// TextoNPF542::Byte lets every character below 0x80 through, line breaks included, so they have to
// be taken out before a text becomes a field.
QString SinSaltos(QString s) {
  s.remove(QLatin1Char('\n'));
  s.remove(QLatin1Char('\r'));
  return s;
}

QByteArray Recortar(const QByteArray& b) { return b.trimmed(); }

// Blanks around the number are accepted; an empty text, other characters or a value beyond 32 bits
// give nothing, which callers can tell from a real 0.
std::optional<qint32> Numero(const QString& s) {
  bool ok = false;
  const qint32 n = s.trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return n;
}

}  // namespace

clsPrinterFiscalNPF542::clsPrinterFiscalNPF542()
    : clsPrinterFiscalNPF542(std::make_unique<PuertoSerieQt>(), std::make_unique<RelojMonotonoSistema>(), nullptr,
                             RutaTrazaPredeterminada()) {}

// The link is built last because it is given the port, the clock, the prompt service and the
// trace. It is also declared last in the class, so it is destroyed before them; keep that order
// when adding members.
clsPrinterFiscalNPF542::clsPrinterFiscalNPF542(std::unique_ptr<ISerialPort> puerto,
                                               std::unique_ptr<IRelojMonotono> reloj,
                                               IEntornoImpresionFiscal* entorno, const QString& rutaTraza)
    : puerto_(std::move(puerto)), reloj_(std::move(reloj)), entorno_(entorno) {
  if (!entorno_) {
    entornoPropio_ = std::make_unique<EntornoDriverNPF542>();
    entorno_ = entornoPropio_.get();
  }
  traza_ = std::make_unique<TrazaImpresoraFiscal>(rutaTraza);
  enlace_ = std::make_unique<EnlaceNPF542>(*puerto_, *reloj_, entorno_, traza_.get());
  tasas_[0] = TasaImpuesto::desdeMonto(Monto::desdeDiezmilesimas(1100));
  tasas_[1] = TasaImpuesto::desdeMonto(Monto::desdeDiezmilesimas(8000));
  tasas_[2] = TasaImpuesto::desdeMonto(Monto::desdeDiezmilesimas(2100));
  // Stands when there is no running application or it sets no mask. The mask only shapes the unit
  // price in the quantity text of PasarLinea, never an amount field.
  mascaraMoneda_ = QStringLiteral("#,##0.00");
  if (Aplicacion* app = AplicacionActual::get())
    if (clsZelVuzazir* zel = app->Zel())
      if (!zel->sDefaultMascaraMoneda.isEmpty()) mascaraMoneda_ = zel->sDefaultMascaraMoneda;
}

clsPrinterFiscalNPF542::~clsPrinterFiscalNPF542() {
  // A document left open never stays half-printed on the printer.
  if (estadoDocumento_ > 0 && enlace_->Abierto()) CancelarDocumento();
  enlace_->CerrarPuerto();
}

QString clsPrinterFiscalNPF542::RutaTrazaPredeterminada() {
  return TrazaImpresoraFiscal::RutaEnDocumentos(QStringLiteral("_NPF542TRACE.txt"));
}

QStringList clsPrinterFiscalNPF542::Traza() const { return traza_->textos(); }

// The code follows the position of the rate in tasas_, so a change through the Tasa setters
// changes which lines are accepted. There is no early exit: if the first and third rates are
// equal, the answer is '3'.
std::optional<char> clsPrinterFiscalNPF542::CodigoTasa(const TasaImpuesto& tasa) const {
  if (tasa.esCero()) return 'E';
  std::optional<char> codigo;
  if (tasa == tasas_[0]) codigo = '1';
  if (tasa == tasas_[1]) codigo = '2';
  if (tasa == tasas_[2]) codigo = '3';
  return codigo;
}

// The slot is the index in PagosFiscales, counted from 0; Recibo sends the same slot to the
// printer as slot + 1.
QString clsPrinterFiscalNPF542::NombrePago(int slot) {
  switch (slot) {
    case 0: return QStringLiteral("Efectivo");
    case 4: return QStringLiteral("Cheque");
    case 5: return QStringLiteral("Otros");
    case 8: return QStringLiteral("T.Debito");
    case 12: return QStringLiteral("T.Credito");
    default: return QStringLiteral("Otro Pago");
  }
}

QString clsPrinterFiscalNPF542::UltimoErrorString() { return enlace_->UltimoError(); }

void clsPrinterFiscalNPF542::AgregarUC(const QString& NuevoTexto) { enlace_->AgregarTraza(NuevoTexto); }

void clsPrinterFiscalNPF542::Informar(const QString& texto, int estilo) {
  if (entorno_) entorno_->Preguntar(texto, estilo);
}

QString clsPrinterFiscalNPF542::Puerto() { return enlace_->Puerto(); }
void clsPrinterFiscalNPF542::Puerto(const QString& valor) { enlace_->EstablecerPuerto(valor); }

bool clsPrinterFiscalNPF542::AbrirPuerto() { return enlace_->AbrirPuerto(); }

// Silent mode makes a single attempt without a prompt. Otherwise the link gets a callback that
// asks the user and returns the chosen button, or Cancel when there is nobody to ask.
bool clsPrinterFiscalNPF542::LoopAbrirPuerto(bool SilenciarError) {
  if (SilenciarError) return enlace_->AbrirPuerto();
  return enlace_->LoopAbrirPuerto([this] {
    return entorno_ ? entorno_->Preguntar(QStringLiteral("El puerto de esta impresora fiscal esta ocupado."),
                                          vb::RetryCancel | vb::Exclamation)
                    : int(vb::Cancel);
  });
}

bool clsPrinterFiscalNPF542::CerrarPuerto() { return enlace_->CerrarPuerto(); }

bool clsPrinterFiscalNPF542::ChequearConexionImpresora() { return enlace_->Abierto(); }

// Sends one frame with the link's retry. False has two meanings during a document: refused, with
// the document still open, or answer lost, with the document cancelled and estadoDocumento_ at 0.
// Callers that tolerate a refusal tell them apart by that state.
bool clsPrinterFiscalNPF542::Enviar(const QList<QByteArray>& campos, bool esLectura, QByteArray* respuesta) {
  if (enlace_->EnviarConReintento(campos, esLectura, respuesta)) return true;
  if (enlace_->RespuestaPerdida() && estadoDocumento_ > 0) {
    // The printer may or may not have taken the frame: the document can no
    // longer be told apart from what was meant, so it is cancelled.
    const QString error = enlace_->UltimoError();
    // The first error was copied beforehand because this is another exchange and may leave its
    // own; the text set next joins the original cause with the notice of the cancellation.
    CancelarDocumento();
    enlace_->EstablecerUltimoError(
        error + QStringLiteral("\r\n") +
        Cadena(kCadenaDocumentoAnulado,
               "Se perdió la respuesta de la impresora fiscal a mitad del documento; el documento se anuló."));
  }
  return false;
}

// Goes to the link directly and not through Enviar, which would call back here if the answer to
// the cancellation were lost too.
bool clsPrinterFiscalNPF542::CancelarDocumento() {
  const bool ok = enlace_->EnviarConReintento({B("O")}, false);
  // Whatever the answer, nothing more of this document is sent.
  estadoDocumento_ = 0;
  return ok;
}

// ---- the checks before a document

QString clsPrinterFiscalNPF542::ProblemaLinea(const LineaDocumentoFiscal& l, QByteArray* monto, QByteArray* descuento,
                                              char* codigo) const {
  // A credit note's lines come back with their quantities negative: the
  // document says they are returns. On a sale a negative line would print
  // as one more item sold.
  if (l.Cantidad.esNegativo() && !l.EsDevolucion)
    return Cadena(kCadenaCantidadNegativa,
                  "La impresora fiscal no admite renglones con cantidad negativa: \"%1\" no se puede imprimir.")
        .arg(l.Descripcion.trimmed());
  // An exempt line is looked up with a default rate, whatever Alicuota it carries.
  const TasaImpuesto tasa = l.Exento ? TasaImpuesto() : l.Alicuota;
  const auto c = CodigoTasa(tasa);
  if (!c)
    return Cadena(kCadenaTasaDesconocida, "La alícuota %1 del renglón \"%2\" no está programada en la impresora fiscal.")
        .arg(tasa.toString(), l.Descripcion.trimmed());
  if (codigo) *codigo = *c;
  const QString excedido =
      Cadena(kCadenaMontoExcedido, "El monto del renglón \"%1\" no cabe en el campo de la impresora fiscal.")
          .arg(l.Descripcion.trimmed());
  // The sign is dropped only after the check above, so a negative quantity gets this far only on a
  // return.
  const Monto cantidad = Absoluto(l.Cantidad);
  // The item command has no quantity field, so the whole line amount is worked out here: 3 at 2.50
  // is 7.50, sent as "0000000750". A product that cannot be computed is reported just like one too
  // wide for the field.
  const auto total = l.PrecioUnit.multiplicar(cantidad);
  const auto campo = total ? TextoNPF542::Monto(*total, 8) : std::nullopt;
  if (!campo) return excedido;
  // The output pointers may be null: VerificarCampos only wants the verdict, while PasarLinea
  // collects the fields to send. Both share this method so that the check and the printing cannot
  // disagree.
  if (monto) *monto = *campo;
  // The discount is per unit and is multiplied by the same quantity. Without one, `descuento` is
  // left untouched.
  if (l.DescuentoUnitario > Monto()) {
    const auto d = l.DescuentoUnitario.multiplicar(cantidad);
    const auto campoD = d ? TextoNPF542::Monto(*d, 8) : std::nullopt;
    if (!campoD) return excedido;
    if (descuento) *descuento = *campoD;
  }
  return {};
}

// Sends nothing and stops at the first problem, whose text becomes the last error. The header is
// not examined.
bool clsPrinterFiscalNPF542::VerificarCampos(const EncabezadoDocumentoFiscal&,
                                             const std::vector<LineaDocumentoFiscal>& Lineas,
                                             const PagosFiscales& Pagos, const Monto& PorcentajeDescuentoGlobal) {
  if (PorcentajeDescuentoGlobal > Monto()) {
    enlace_->EstablecerUltimoError(TextoDescuentosGlobales());
    return false;
  }
  for (const LineaDocumentoFiscal& l : Lineas) {
    const QString problema = ProblemaLinea(l, nullptr, nullptr, nullptr);
    if (!problema.isEmpty()) {
      enlace_->EstablecerUltimoError(problema);
      return false;
    }
  }
  for (int i = 0; i < kMediosDePagoFiscales; ++i) {
    if (Pagos[static_cast<size_t>(i)].esCero()) continue;
    // The width of 13 integer digits must match the one in Totalizar, or a document could pass
    // here and be refused after its lines are printed.
    if (!TextoNPF542::Monto(Absoluto(Pagos[static_cast<size_t>(i)]), 13)) {
      enlace_->EstablecerUltimoError(
          Cadena(kCadenaMontoExcedido, "El monto del renglón \"%1\" no cabe en el campo de la impresora fiscal.")
              .arg(NombrePago(i)));
      return false;
    }
  }
  return true;
}

// ---- the document

bool clsPrinterFiscalNPF542::AbrirCF() {
  // A placeholder until LeerInfo reads the real serial. Nothing is sent here; the document opens
  // with its first line.
  serial_ = QStringLiteral("IF");
  enlace_->EstablecerUltimoError(QString());
  return true;
}

// Stores the data for AbrirDocumento, so it has to be called before the first line. All fields are
// cleared first so that nothing from an earlier customer is printed.
bool clsPrinterFiscalNPF542::DatosEncabezado(const EncabezadoDocumentoFiscal& d) {
  nombre_.clear();
  rif_.clear();
  direccion_.clear();
  telefono_.clear();
  vendedor_.clear();
  notasPie_.clear();
  // Kept as given and cleaned when printed: cleaning twice would turn the
  // printer's own letters into dots.
  if (!d.Nombre.isEmpty()) {
    // Address and RIF are taken only together with a name; a document without one prints none of
    // them.
    nombre_ = d.Nombre.left(kAnchoEncabezado).trimmed();
    direccion_ = d.Direccion;
    telefono_ = d.Telefono;
    if (!d.RIF.isEmpty()) rif_ = d.RIF.left(14).trimmed();
  }
  // "DEF", in any case, counts as no seller, and the seller line is left out.
  if (d.Vendedor.compare(QLatin1String("DEF"), Qt::CaseInsensitive) != 0) vendedor_ = d.Vendedor;
  return true;
}

// Called for every line, but only the first one opens: later calls find state 1 or 2 and return at
// once. The first line's EsDevolucion therefore decides the kind of the whole document.
bool clsPrinterFiscalNPF542::AbrirDocumento(bool esDevolucion) {
  if (estadoDocumento_ == 1 || estadoDocumento_ == 2) return true;
  // Until its answer comes the printer may already hold the document open.
  estadoDocumento_ = esDevolucion ? 2 : 1;
  // The state is already above 0, so a lost answer to this frame makes Enviar cancel the document.
  // After a plain refusal there is nothing to cancel and only the state goes back.
  if (!Enviar({B("K")})) {
    estadoDocumento_ = 0;
    return false;
  }
  bool alguna = false;
  auto texto = [&](const QString& t, int lineas) {
    // A header line the printer refused does not stop the document; a lost
    // answer has cancelled it, which the state tells.
    PasarTextoExtra(t, lineas, kAnchoEncabezado);
    alguna = true;
  };
  if (!nombre_.trimmed().isEmpty()) texto(nombre_, 1);
  // Each further text checks the state again, because a lost answer in the one before has
  // cancelled the document and nothing more may follow.
  if (estadoDocumento_ && !rif_.trimmed().isEmpty()) texto(QStringLiteral("RIF: ") + rif_, 1);
  if (estadoDocumento_ && !direccion_.isEmpty()) texto(direccion_, 2);
  if (estadoDocumento_ && !vendedor_.isEmpty()) texto(QStringLiteral("Vendedor: ") + vendedor_, 1);
  // The dashed rule separates the header from the items and is left out when no header text was
  // tried.
  if (estadoDocumento_ && alguna) texto(QString(kAnchoEncabezado, QLatin1Char('-')), 1);
  return estadoDocumento_ > 0;
}

// Sends an item in a fixed order: the item itself, its quantity text, its discount, its extra
// text. It works on a copy, so the caller's line is not changed by the splitting of the
// description.
bool clsPrinterFiscalNPF542::PasarLinea(const LineaDocumentoFiscal& linea) {
  LineaDocumentoFiscal l = linea;
  if (l.SoloDescripcionCompleta) {
    // The description is wrapped at 16 columns, four less than its 20-byte field. The first part
    // stays with the item and the rest is printed below it as free text.
    const QStringList partes = Envolver(l.Descripcion, kAnchoDescripcion - 4);
    if (partes.size() > 1) {
      QString primera = partes.first();
      while (primera.endsWith(QLatin1Char(' '))) primera.chop(1);
      // The rest is cut from the original description by the length of the first part, not joined
      // from the wrapped pieces, and it takes the place of any TextoExtra the line had.
      QString resto = l.Descripcion.mid(primera.size());
      while (resto.startsWith(QLatin1Char(' '))) resto.remove(0, 1);
      l.Descripcion = primera;
      l.TextoExtra = resto;
    }
  }
  QByteArray monto, descuento;
  // The starting value is never sent: ProblemaLinea sets the code whenever it reports no problem.
  char codigo = '1';
  const QString problema = ProblemaLinea(l, &monto, &descuento, &codigo);
  if (!problema.isEmpty()) {
    // Refused before anything reaches the printer.
    enlace_->EstablecerUltimoError(problema);
    return false;
  }
  if (!AbrirDocumento(l.EsDevolucion)) return false;
  const QByteArray descripcion = TextoNPF542::LimpiarTexto(l.Descripcion, kAnchoDescripcion);
  if (!Enviar({B("L"), QByteArray(1, codigo), descripcion, monto})) return false;
  const Monto cantidad = Absoluto(l.Cantidad);
  // The item shows only its total, so for any quantity other than 1 the quantity and unit price
  // are printed as text.
  if (cantidad != Monto(1)) {
    PasarTextoExtra(QStringLiteral("##Cant: ") + cantidad.aTextoLocal() + QStringLiteral(" P.U.: ") +
                        FormatoValores::formatear(l.PrecioUnit, mascaraMoneda_) + QStringLiteral("##"),
                    0, 0);
    // A refused text is tolerated because the item is already in; a state of 0 means the document
    // was cancelled, and the line fails with it.
    if (estadoDocumento_ == 0) return false;
  }
  bool ok = true;
  // Sent after the item with the same rate code. A discount of 0.50 on 3 units goes as
  // "0000000150".
  if (l.DescuentoUnitario > Monto())
    ok = Enviar({B("M"), QByteArray(1, codigo), TextoNPF542::LimpiarTexto(QStringLiteral("Descuento"), kAnchoDescripcion),
                 descuento});
  // After a refused discount the extra text is skipped and the line fails, though its item was
  // accepted and the document is still open.
  if (ok && !l.TextoExtra.isEmpty()) {
    PasarTextoExtra(l.TextoExtra, 0, 0);
    if (estadoDocumento_ == 0) return false;
  }
  return ok;
}

bool clsPrinterFiscalNPF542::PasarTextoExtra(const QString& Texto) { return PasarTextoExtra(Texto, 0, 0); }

// Zero for either limit means the class default, 3 lines of 40 columns. Wrapped lines beyond the
// limit are dropped and the result is still true; the first line that fails ends the printing.
bool clsPrinterFiscalNPF542::PasarTextoExtra(const QString& texto, int maxLineas, int maxColumnas) {
  if (maxLineas <= 0) maxLineas = kLineasTexto;
  if (maxColumnas <= 0) maxColumnas = kAnchoTexto;
  const QStringList lineas = Envolver(texto, maxColumnas);
  for (int i = 0; i < lineas.size() && i < maxLineas; ++i) {
    // LimpiarTexto pads to the full width and the trim takes the padding off again, so these texts
    // travel without blanks at either end.
    const QByteArray linea = Recortar(TextoNPF542::LimpiarTexto(SinSaltos(lineas.at(i)), maxColumnas));
    if (!Enviar({B("U"), B("N"), linea})) return false;
  }
  return true;
}

QString clsPrinterFiscalNPF542::BMCTextoFiscal(const QString& S, bool SoloRTrim) {
  // Gives one character per printer byte, not readable text: "ñ" comes back as the character 0xA4.
  // Passing the result through the cleaning again would make it a dot.
  return QString::fromLatin1(TextoNPF542::LimpiarTexto(S, kAnchoTexto, SoloRTrim));
}

// Closes the document in three steps: start the totals, send one frame per payment, send the
// closing command. It returns true only when the closing was accepted.
bool clsPrinterFiscalNPF542::Totalizar(bool EsDevolucion, qint32 FormaDePagoDirecto, const PagosFiscales& Pagos,
                                       const Monto& PorcentajeDescuentoGlobal) {
  if (PorcentajeDescuentoGlobal > Monto()) {
    enlace_->EstablecerUltimoError(TextoDescuentosGlobales());
    Informar(TextoDescuentosGlobales(), vb::OKOnly | vb::Information);
    return false;
  }
  // Every payment field is built before the totals start.
  QList<QList<QByteArray>> pagos;
  // A direct payment form from 1 to 16 sends no payment lines; any other value sends every slot
  // that is not zero.
  if (FormaDePagoDirecto < 1 || FormaDePagoDirecto > 16) {
    for (int i = 0; i < kMediosDePagoFiscales; ++i) {
      const Monto& m = Pagos[static_cast<size_t>(i)];
      if (m.esCero()) continue;
      const auto campo = TextoNPF542::Monto(Absoluto(m), 13);
      if (!campo) {
        enlace_->EstablecerUltimoError(
            Cadena(kCadenaMontoExcedido, "El monto del renglón \"%1\" no cabe en el campo de la impresora fiscal.")
                .arg(NombrePago(i)));
        return false;
      }
      pagos << QList<QByteArray>{B("P"), TextoNPF542::LimpiarTexto(NombrePago(i), 16), *campo};
    }
  }
  // Sales start with "N" and end with "Q"; credit notes use "R" and "S". Both choices must follow
  // the same flag.
  if (!Enviar({EsDevolucion ? B("R") : B("N")})) return false;
  bool ok = true;
  for (const auto& p : pagos) {
    if (!Enviar(p)) {
      ok = false;
      // A cancelled document takes no more payments.
      if (estadoDocumento_ == 0) return false;
    }
  }
  // After a refused payment the others were still tried, but the document is not closed. Its state
  // stays above 0, so the destructor can still cancel it.
  if (!ok) return false;
  if (!Enviar({EsDevolucion ? B("S") : B("Q")})) return false;
  // Reset only once the closing is accepted; from here the next line opens a new document.
  estadoDocumento_ = 0;
  return true;
}

// ---- counters and reports

bool clsPrinterFiscalNPF542::LeerInfo() {
  // -1 means unknown, so a failed read cannot leave an old Z number looking current.
  ultimoZ_ = -1;
  QByteArray respuesta;
  if (!Enviar({B("c")}, true, &respuesta)) return false;
  const QList<QByteArray> lineas = respuesta.split('\n');
  // The values below are picked by line index, up to 27, so an answer of any other length is
  // rejected before it is indexed.
  if (lineas.size() != 29) {
    enlace_->EstablecerUltimoError(QStringLiteral("La impresora fiscal devolvió %1 líneas de información en lugar de 29")
                                       .arg(lineas.size()));
    return false;
  }
  serial_ = QString::fromLatin1(lineas.at(27)).trimmed();
  // Reads the number after the first colon: "xx: 00123" gives 123. A line without a colon, or
  // without a whole number after it, gives 0.
  auto tras = [&](int i) -> qint32 {
    const QString l = QString::fromLatin1(lineas.at(i));
    const qsizetype p = l.indexOf(QLatin1Char(':'));
    return p < 0 ? 0 : Numero(l.mid(p + 1)).value_or(0);
  };
  numeroCF_ = tras(21);
  numeroCFDia_ = tras(20);
  // The Z number takes a second exchange. If that fails, ultimoZ_ stays at -1 and the method still
  // succeeds with the other counters.
  if (const auto z = LeerUltimoZ(true)) ultimoZ_ = *z;
  return true;
}

// With retry it goes through Enviar like other reads. Without it there is a single exchange and no
// cancelling, which suits the polling after a Z, where the caller repeats the read itself.
std::optional<qint32> clsPrinterFiscalNPF542::LeerUltimoZ(bool conReintento) {
  QByteArray respuesta;
  bool ok = false;
  if (conReintento) {
    ok = Enviar({B("^")}, true, &respuesta);
  } else {
    // A late answer to the Z must not be read as the counter's.
    enlace_->Descartar();
    ok = enlace_->Intercambiar({B("^")}, true, &respuesta) == EnlaceNPF542::Resultado::Aceptado;
  }
  if (!ok) return std::nullopt;
  // The number is in the four characters from index 2: "xx0045" gives 45. A short or non-numeric
  // answer gives nothing instead of 0.
  return Numero(QString::fromLatin1(respuesta.mid(2, 4)));
}

bool clsPrinterFiscalNPF542::ReporteCierre(const QString& XZ, qint32) {
  // Lower-case letters are accepted too; anything but X or Z returns false and sends nothing.
  const QString letra = XZ.toUpper();
  if (letra == QLatin1String("X")) return Enviar({B("X")});
  if (letra == QLatin1String("Z")) {
    // A Z is done once: it is never sent again, and it counts as done only
    // when the printer's Z counter moved on by one.
    const auto antes = LeerUltimoZ(true);
    if (!antes) {
      enlace_->EstablecerUltimoError(
          Cadena(kCadenaZIlegible, "No se pudo leer el contador de reportes Z de la impresora; el reporte no se emitió."));
      return false;
    }
    // Sent through Intercambiar because Enviar could repeat the frame. Only ErrorEnvio ends the
    // report here; after any other result, even a refusal, the counter decides.
    const EnlaceNPF542::Resultado r = enlace_->Intercambiar({B("Z")}, true);
    if (r == EnlaceNPF542::Resultado::ErrorEnvio) return false;
    // Up to five reads, with two seconds before each one but the first, so a Z that is never
    // confirmed costs eight seconds of waiting besides the exchanges.
    for (int i = 0; i < kConsultasZ; ++i) {
      if (i > 0 && entorno_) entorno_->Esperar(kEsperaConsultaZMs);
      const auto despues = LeerUltimoZ(false);
      // If the counter was 41, only 42 confirms the report. A failed read or a 41 leads to another
      // try.
      if (despues && *despues == *antes + 1) {
        ultimoZ_ = *despues;
        // The exchange of the Z may have left an error although the report was made, so it is
        // cleared on success.
        enlace_->EstablecerUltimoError(QString());
        return true;
      }
      // A counter that moved to any other value can no longer confirm this Z, so the waiting ends.
      if (despues && *despues != *antes) break;
    }
    enlace_->EstablecerUltimoError(
        Cadena(kCadenaZNoConfirmado, "La impresora fiscal no confirmó el reporte Z (su contador no avanzó)."));
    return false;
  }
  return false;
}

bool clsPrinterFiscalNPF542::ReporteZRango(qint32 Desde, qint32 Hasta, bool) {
  // Both ends must lie between 1 and 1855, which also ensures that they fit the four digits of
  // their fields: 7 travels as "0007".
  if (Desde < 1 || Desde > kZMaximo || Hasta < 1 || Hasta > kZMaximo) {
    const QString texto = QStringLiteral("Se debe especificar un número de reporte Z entre 1 y ") +
                          QString::number(kZMaximo);
    enlace_->EstablecerUltimoError(texto);
    Informar(texto, vb::OKOnly | vb::Exclamation);
    return false;
  }
  return Enviar({B("W"), TextoNPF542::FormatearNumero(Desde, 4), TextoNPF542::FormatearNumero(Hasta, 4)});
}

bool clsPrinterFiscalNPF542::ReporteMemoriaFecha(const QDate& desde, const QDate& hasta) {
  // Day, month and two-digit year: 5 March 2024 travels as "050324".
  return Enviar({B("b"), desde.toString(QStringLiteral("ddMMyy")).toLatin1(),
                 hasta.toString(QStringLiteral("ddMMyy")).toLatin1()});
}

// Only the dates count; the time of day and the report type are ignored.
bool clsPrinterFiscalNPF542::ReporteFiscalFecha(const QDateTime& dDesde, const QDateTime& dHasta, const QString&) {
  return ReporteMemoriaFecha(dDesde.date(), dHasta.date());
}

bool clsPrinterFiscalNPF542::ImprimirDNF(const QString& TextoDelimitadoCR) {
  QString texto = TextoDelimitadoCR;
  // Lines are separated by carriage returns, so a line feed next to one is dropped and does not
  // end up in the text.
  texto.remove(QLatin1Char('\n'));
  const QStringList lineas = Envolver(texto, kAnchoDNF);
  bool hay = false;
  for (const QString& l : lineas)
    if (!l.trimmed().isEmpty()) hay = true;
  // A text with nothing but blanks opens no document on the printer and counts as printed.
  if (!hay) return true;
  if (!Enviar({B("T")})) return false;
  bool ok = true;
  for (const QString& l : lineas) {
    QString s = SinSaltos(l);
    while (s.endsWith(QLatin1Char(' '))) s.chop(1);
    // Blank lines are skipped, so spacing between paragraphs does not reach the paper.
    if (s.isEmpty()) continue;
    // Trimming on the right only keeps the indentation, and the field goes out padded to all 40
    // bytes, unlike the lines of PasarTextoExtra.
    if (!Enviar({B("U"), B("N"), TextoNPF542::LimpiarTexto(s, kAnchoDNF, true)})) {
      ok = false;
      break;
    }
  }
  // The closing is sent even after a failed line, so that the non-fiscal document is not left
  // open; the result is true only if both the lines and the closing went well.
  const bool cierre = Enviar({B("[")});
  return ok && cierre;
}

bool clsPrinterFiscalNPF542::AbrirGaveta() { return Enviar({B("_")}); }

// Registers money going in or out, one frame per payment that is not zero, and ends with "t".
// Fields here hold 10 integer digits, not the 13 of Totalizar.
bool clsPrinterFiscalNPF542::Recibo(bool EsSalida, const PagosFiscales& Pagos) {
  bool ok = true;
  bool alguna = false;
  for (int i = 0; i < kMediosDePagoFiscales; ++i) {
    const Monto& m = Pagos[static_cast<size_t>(i)];
    if (m.esCero()) continue;
    const auto campo = TextoNPF542::Monto(Absoluto(m), 10);
    if (!campo) {
      enlace_->EstablecerUltimoError(
          Cadena(kCadenaMontoExcedido, "El monto del renglón \"%1\" no cabe en el campo de la impresora fiscal.")
              .arg(NombrePago(i)));
      ok = false;
      // An amount too wide does not stop the loop: the remaining payments are still sent, but the
      // method will fail.
      continue;
    }
    alguna = true;
    // The printer counts payment slots from 1 in two digits, so cash, slot 0, is "01" and slot 12
    // is "13".
    if (!Enviar({B("9"), EsSalida ? B("0") : B("1"), TextoNPF542::FormatearNumero(i + 1, 2), *campo})) ok = false;
  }
  // With nothing to send there is no receipt to end: true when every amount was zero, false when
  // the ones present were too wide.
  if (!alguna) return ok;
  // The final command is held back if any payment failed.
  if (!ok) return false;
  return Enviar({B("t")});
}
