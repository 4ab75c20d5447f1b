/*
 * Runs one fiscal document on the printer, from the readiness check to the closing. Header data is
 * only stored at first: the opening frame goes out with the first line, followed by that line's
 * text, item and discount. Steps that must survive a lost reply are chained as closures through
 * Enviar, which keeps the remainder so that ReintentarUltimoEnvio can finish it. Serial, subtotal
 * and cancel commands go straight to the link and leave nothing to resume. The document state
 * changes when the printer accepts an opening, a cancellation or the final closing.
 */
#include "drivers/epson/clsPrinterFiscalEPSON.h"

#include "drivers/IndiceTasaAlicuota.h"
#include "drivers/RelojMonotonoSistema.h"
#include "drivers/epson/CampoMontoEpson.h"
#include "drivers/epson/EnlaceEpson.h"
#include "drivers/epson/TextoEpson.h"
#include "drivers/epson/TrazaEpson.h"
#include "formato/FormatoValores.h"
#include "impresora/EntornoImpresionActual.h"
#include "impresora/IEntornoImpresionFiscal.h"
#include "mensajes/ServicioMensajes.h"
#include "perifericos/ISerialPort.h"
#include "perifericos/PuertoSerieQt.h"
#include "perifericos/RutaPuertoSerie.h"
#include "texto/FuncionesTexto.h"
#include "texto/TablaCadenas.h"

namespace {

constexpr quint8 kAbrirDocumento = 0x40;
constexpr quint8 kTextoLibre = 0x41;
constexpr quint8 kItem = 0x42;
constexpr quint8 kSubtotal = 0x43;
constexpr quint8 kDescuento = 0x44;
constexpr quint8 kTotalizar = 0x45;
constexpr quint8 kSerial = 0x80;
constexpr quint8 kGaveta = 0x7B;

constexpr int kCadenaCampoTasa = 62850;
constexpr int kCadenaCampoNegativo = 62851;
constexpr int kCadenaCampoPorcentaje = 62852;

const QString kCRLF = QStringLiteral("\r\n");

QString Cadena(int id, const char* respaldo) {
  const QString t = TablaCadenas::zelVuzazir().texto(id);
  return t.isEmpty() ? QString::fromUtf8(respaldo) : t;
}

QString VB(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

Monto Absoluto(const Monto& m) { return m.esNegativo() ? -m : m; }

// A rate the printer reports in percent with two decimals, as a fraction.
TasaImpuesto TasaDePorcentaje(const Monto& porcentaje) {
  // 16.00 per cent arrives as 160000 ten-thousandths; times 10000 and divided by 100 it is
  // 16000000 hundred-millionths, a fraction of 0.16.
  return TasaImpuesto::desdeCienMillonesimas(porcentaje.diezmilesimas() * (TasaImpuesto::kEscala / Monto::kEscala) /
                                             100);
}

// The port warning every family shows when its port does not open.
QString MensajePuerto(const QString& puerto) {
  bool esCOM = false;
  const int n = RutaPuertoSerie::NumeroCOM(puerto, &esCOM);
  const QString com = esCOM ? QStringLiteral("COM%1").arg(n) : puerto;
  const QString p = QStringLiteral("Velmora");
  return QStringLiteral("Impresora fiscal: Puerto ") + com + QStringLiteral(" no disponible.") + kCRLF + kCRLF +
         QStringLiteral("No se puede abrir el puerto ") + com + QStringLiteral(" asignado según ") + p +
         QStringLiteral(" a la impresora fiscal. Verifique lo siguiente:") + kCRLF + kCRLF +
         QStringLiteral("Que el puerto ") + com +
         QStringLiteral(" esté en orden y aparezca en el Administrador de Dispositivos de Windows bajo la "
                        "categoría \"Puertos COM/LPT\"") +
         kCRLF + kCRLF + QStringLiteral("Que el puerto ") + com +
         QStringLiteral(" no esté siendo utilizado en este momento por otro tipo de software (Incluyendo otra "
                        "copia abierta de ") +
         p + QStringLiteral(")") + kCRLF + kCRLF + QStringLiteral("Si el puerto ") + com +
         QStringLiteral(" lo está proporcionando un adaptador USB-Serial, asegúrese de que esté conectado a la "
                        "misma salida USB que se empleó durante la instalación de dicho convertidor. Si lo "
                        "conecta en una salida USB diferente, puede generar un número de puerto diferente a ") +
         com + kCRLF + kCRLF +
         QStringLiteral("Asumiendo los puntos anteriores como descartados: Si este mensaje aparece siempre al "
                        "iniciar ") +
         p +
         QStringLiteral(" verifique con el personal técnico que la configuración de la gaveta electrónica o "
                        "visor de monto sea la correcta") +
         kCRLF + kCRLF;
}

}  // namespace

clsPrinterFiscalEPSON::clsPrinterFiscalEPSON()
    : ajustes_(AjustesDriverEpson::Leer()),
      puerto_(std::make_unique<PuertoSerieQt>()),
      reloj_(std::make_unique<RelojMonotonoSistema>()),
      traza_(std::make_unique<TrazaEpson>(TrazaEpson::RutaPredeterminada())),
      entorno_(EntornoImpresionActual::Obtener()) {
  Inicializar();
}

clsPrinterFiscalEPSON::clsPrinterFiscalEPSON(std::unique_ptr<ISerialPort> puerto, std::unique_ptr<IRelojMonotono> reloj,
                                             std::unique_ptr<TrazaEpson> traza, IEntornoImpresionFiscal* entorno,
                                             const AjustesDriverEpson& ajustes)
    : ajustes_(ajustes),
      puerto_(std::move(puerto)),
      reloj_(std::move(reloj)),
      traza_(traza ? std::move(traza) : std::make_unique<TrazaEpson>(QString())),
      entorno_(entorno) {
  // Both must exist before Inicializar, which hands them to the link by reference.
  if (!reloj_) reloj_ = std::make_unique<RelojMonotonoSistema>();
  if (!puerto_) puerto_ = std::make_unique<PuertoSerieQt>();
  Inicializar();
}

void clsPrinterFiscalEPSON::Inicializar() {
  // Any mode other than 0 counts as 1, so the rest of the class has two cases: 0 shares one
  // numbering between invoices and credit notes, 1 reads the subtotals before closing.
  if (ajustes_.ModoOperacion != 0) ajustes_.ModoOperacion = 1;
  // The link works on the port, clock and trace owned here, so it is built after them; its member
  // is also declared after them and so is destroyed first.
  enlace_ = std::make_unique<EnlaceEpson>(*puerto_, *reloj_, entorno_, traza_.get());
  EstablecerModelo(ajustes_.Modelo);
}

clsPrinterFiscalEPSON::~clsPrinterFiscalEPSON() {
  // A document a failure left open is cancelled before the port closes, so
  // the printer is ready for the next one.
  if (estado_ != kNinguno && puerto_->Abierto()) CancelarComprobante();
  enlace_->CerrarPuerto();
}

void clsPrinterFiscalEPSON::EstablecerModelo(const QString& modelo) {
  modelo_ = ModeloEpson::Desde(modelo);
  inicializada_ = false;
}

int clsPrinterFiscalEPSON::Preguntar(const QString& texto, int estilo) {
  if (entorno_) return entorno_->Preguntar(texto, estilo);
  return ServicioMensajes::respuestaSegura(estilo);
}

QByteArray clsPrinterFiscalEPSON::Texto(const QString& t, int ancho, bool soloDerecha) const {
  return TextoEpson::Bytes(TextoEpson::LimpiarTexto(t, ancho, soloDerecha));
}

void clsPrinterFiscalEPSON::AgregarUC(const QString& NuevoTexto) { enlace_->AgregarTraza(NuevoTexto); }

bool clsPrinterFiscalEPSON::RegistrarRetencionISLR(bool, const Monto&) {
  enlace_->AgregarTraza(QStringLiteral("Retencion ISLR: no disponible en esta impresora"));
  return false;
}

bool clsPrinterFiscalEPSON::RegistrarRetencionIVA(qint32, bool, const Monto&) {
  enlace_->AgregarTraza(QStringLiteral("Retencion IVA: no disponible en esta impresora"));
  return false;
}

QString clsPrinterFiscalEPSON::Puerto() { return enlace_->Puerto(); }
void clsPrinterFiscalEPSON::Puerto(const QString& valor) { enlace_->EstablecerPuerto(valor); }

bool clsPrinterFiscalEPSON::AbrirPuerto() { return enlace_->AbrirPuerto(); }
bool clsPrinterFiscalEPSON::CerrarPuerto() { return enlace_->CerrarPuerto(); }

bool clsPrinterFiscalEPSON::LoopAbrirPuerto(bool SilenciarError) {
  return enlace_->LoopAbrirPuerto([this, SilenciarError](const QString& puerto) {
    if (SilenciarError) return static_cast<int>(vb::Cancel);
    return Preguntar(MensajePuerto(puerto), vb::RetryCancel | vb::Exclamation);
  });
}

QString clsPrinterFiscalEPSON::UltimoEstadoString(qint32) { return enlace_->UltimoEstado(); }

QString clsPrinterFiscalEPSON::UltimoErrorString(qint32) {
  // An error of the driver itself comes before the link's; Enviar, a retry and VerificarCampos
  // clear it.
  return errorPropio_.isEmpty() ? enlace_->UltimoError() : errorPropio_;
}

QString clsPrinterFiscalEPSON::CampoRespuesta(qint32 numero) { return enlace_->LeerCampo(numero); }

QString clsPrinterFiscalEPSON::BMCTextoFiscal(const QString& S, bool SoloRTrim) {
  return S.isEmpty() ? S : TextoEpson::LimpiarTexto(S, static_cast<int>(S.size()), SoloRTrim);
}

// ---- exchanges and lost replies

bool clsPrinterFiscalEPSON::Enviar(quint8 comando, const QList<QByteArray>& campos, Resto resto) {
  errorPropio_.clear();
  pendiente_ = {};
  hayPendiente_ = false;
  // The rest may call Enviar again and leave its own remainder pending, so a chain stops at
  // whichever frame failed and keeps what follows that frame.
  if (enlace_->EnviarComando(comando, campos)) return resto ? resto() : true;
  // A refusal leaves nothing to resume; a lost reply does, even without a rest, because the frame
  // itself must be repeated.
  if (enlace_->RespuestaPerdida()) {
    pendiente_ = std::move(resto);
    hayPendiente_ = true;
  }
  return false;
}

// Both conditions count: a command sent straight to the link can lose its reply with nothing here
// to resume.
bool clsPrinterFiscalEPSON::RespuestaPerdida() { return hayPendiente_ && enlace_->RespuestaPerdida(); }

bool clsPrinterFiscalEPSON::ReintentarUltimoEnvio() {
  if (!hayPendiente_) return false;
  // The rest is moved out before it runs, because it may call Enviar, which empties pendiente_ and
  // would destroy the function while it is running.
  Resto resto = std::move(pendiente_);
  pendiente_ = {};
  hayPendiente_ = false;
  errorPropio_.clear();
  if (!enlace_->ReintentarUltimoEnvio()) {
    if (enlace_->RespuestaPerdida()) {
      pendiente_ = std::move(resto);
      hayPendiente_ = true;
    }
    return false;
  }
  return resto ? resto() : true;
}

// ---- fiscal receipts

bool clsPrinterFiscalEPSON::ListoYSerial() {
  enlace_->AgregarTraza(QStringLiteral("Leyendo Info Impresora"));
  // LeerInfo goes first because ue_ holds the state it read; with a code other than 0 or 5 the
  // serial is not even requested.
  const bool listo = LeerInfo() && (ue_ == 0 || ue_ == 5);
  enlace_->AgregarTraza(QStringLiteral("Listo para abrir documento: ") + VB(listo));
  // "IF" marks a serial that was not read, so the check below refuses it as it does an empty one.
  serial_ = QStringLiteral("IF");
  if (listo) {
    for (int i = 0; i < kIntentosSerial; ++i) {
      if (enlace_->EnviarComando(kSerial, {})) {
        serial_ = enlace_->LeerCampo(3);
        break;
      }
    }
  }
  const bool ok = listo && !serial_.isEmpty() && serial_ != QStringLiteral("IF");
  enlace_->AgregarTraza(QStringLiteral("Serial de Impresora Capturado: ") + VB(ok));
  return ok;
}

bool clsPrinterFiscalEPSON::AbrirCF() {
  // A remainder of an earlier document must not run inside the new one. No opening frame is sent
  // here; AbrirComprobante does that with the first line.
  pendiente_ = {};
  hayPendiente_ = false;
  const bool ok = ListoYSerial();
  totalesObtenidos_ = false;
  return ok;
}

bool clsPrinterFiscalEPSON::DatosEncabezado(const EncabezadoDocumentoFiscal& datos) {
  encabezado_ = datos;
  encabezado_.Nombre = TextoEpson::LimpiarTexto(datos.Nombre, ModeloEpson::AnchoNombre(modelo_, ajustes_.ModoOperacion), false);
  encabezado_.RIF = TextoEpson::LimpiarTexto(datos.RIF, ModeloEpson::kAnchoRIF, false);
  return true;
}

bool clsPrinterFiscalEPSON::AbrirComprobante(bool notaCredito, Resto resto) {
  // With a document already open the rest runs at once, so the lines after the first send no
  // second opening.
  if (estado_ != kNinguno) return resto ? resto() : true;
  const EncabezadoDocumentoFiscal& h = encabezado_;
  // A credit note whose DAF_Numero is below 1 gets the same four empty fields as an invoice: they
  // keep the places of number, serial, date and time, so the "D" after them does not move.
  const bool afectada = notaCredito && h.DAF_Numero >= 1;
  QList<QByteArray> campos{TextoEpson::Bytes(h.Nombre), TextoEpson::Bytes(h.RIF)};
  if (afectada) {
    QString serial = h.DAF_SerialIF;
    serial.remove(QLatin1Char('_')).remove(QLatin1Char(' '));
    campos << QByteArray::number(h.DAF_Numero).rightJustified(8, '0') << TextoEpson::Bytes(serial)
           << h.DAF_Fecha.toString(QStringLiteral("dd-MM-yy")).toLatin1()
           << h.DAF_Fecha.toString(QStringLiteral("HH:mm:ss")).toLatin1();
  } else {
    campos << QByteArray() << QByteArray() << QByteArray() << QByteArray();
  }
  campos << (notaCredito ? QByteArray("D") : QByteArray()) << QByteArray();
  // The state changes once the printer has accepted the opening, also when that happens in a
  // retry. The captures are copies because the closure may run after this call has returned.
  return Enviar(kAbrirDocumento, campos, [this, notaCredito, resto] {
    estado_ = notaCredito ? kNotaCredito : kFactura;
    return resto ? resto() : true;
  });
}

bool clsPrinterFiscalEPSON::CancelarComprobante() {
  // Sent straight to the link, so a lost reply leaves nothing to resume; on failure the state
  // still says the document is open.
  if (!enlace_->EnviarComando(kDescuento, {QByteArray(), "0", "C"})) return false;
  estado_ = kNinguno;
  return true;
}

bool clsPrinterFiscalEPSON::PasarLinea(const LineaDocumentoFiscal& l) {
  const int ancho = ModeloEpson::AnchoDescripcion(modelo_);
  QString texto = l.Descripcion;
  // Prefixes are added from the inside out: unit KG, code A1 and text Arroz give "A1: (KG) Arroz".
  if (!l.AbreviaturaUnidad.isEmpty()) texto = QLatin1Char('(') + l.AbreviaturaUnidad + QStringLiteral(") ") + texto;
  if (ajustes_.ImprimirCodigoItem) texto = l.CodigoItem + QStringLiteral(": ") + texto;
  QString extra = l.TextoExtra;
  if (l.SoloDescripcionCompleta) {
    // The description and its extra text as one: the last printed line
    // carries the item, the lines before it (up to three) the text.
    QString todo = texto + QLatin1Char(' ') + extra;
    QStringList lineas;
    FuncionesTexto::JustificarTexto(todo, ancho, lineas);
    const int n = static_cast<int>(lineas.size()) - 1;
    if (n >= 1) {
      const int k = qMin(3, n - 1);
      QStringList antes;
      for (int i = 1; i <= k; ++i) antes << lineas.at(i).trimmed();
      extra = antes.join(QLatin1Char(' '));
      while (extra.contains(QStringLiteral("  "))) extra.replace(QStringLiteral("  "), QStringLiteral(" "));
      texto = lineas.at(k + 1).trimmed();
    }
  }
  const TasaImpuesto tasa = l.Exento ? TasaImpuesto() : l.Alicuota;
  const QByteArray campoTasa = CampoMontoEpson::Tasa(tasa);
  // The sign is dropped: what marks a return is the "D" of the opening frame, taken from
  // EsDevolucion.
  const Monto cantidad = Absoluto(l.Cantidad);
  const QList<QByteArray> item{Texto(texto, ancho),
                               CampoMontoEpson::Digitos(cantidad, 3),
                               CampoMontoEpson::Digitos(l.PrecioUnit, 2),
                               campoTasa,
                               "M",
                               QByteArray(),
                               QByteArray(),
                               QByteArray()};
  // Copied because trasItem can run in a retry, when l, a reference to the caller's line, may be
  // gone.
  const Monto descuento = l.DescuentoUnitario;
  // The printer gets the discount of the whole line, not per unit: 1.50 off on 3 units is sent as
  // 4.50. A discount of zero sends nothing.
  Resto trasItem = [this, descuento, cantidad, campoTasa, ancho] {
    if (descuento <= Monto()) return true;
    return Enviar(kDescuento, {Texto(QStringLiteral("Descuento"), ancho),
                               CampoMontoEpson::Digitos(descuento * cantidad, 2), "P", campoTasa});
  };
  return AbrirComprobante(l.EsDevolucion, [this, extra, item, trasItem] {
    // The text goes before the item, and its result is not looked at: a refused text does not keep
    // the item from being sent.
    if (!extra.isEmpty()) PasarTextoExtra(extra, 0, 0);
    return Enviar(kItem, item, trasItem);
  });
}

bool clsPrinterFiscalEPSON::PasarTextoExtra(const QString& Texto) { return PasarTextoExtra(Texto, 0, 0); }

bool clsPrinterFiscalEPSON::PasarTextoExtra(const QString& Texto, int MaxLineas, int MaxColumnas) {
  if (MaxLineas == 0) MaxLineas = ModeloEpson::LineasTextoLibre(modelo_);
  if (MaxColumnas == 0) MaxColumnas = ModeloEpson::ColumnasTextoLibre(modelo_);
  QString t = Texto;
  QStringList lineas;
  FuncionesTexto::JustificarTexto(t, MaxColumnas, lineas);
  QList<QByteArray> campos;
  // Lines start at element 1. An empty list gives -1, the loop does not run and the call answers
  // true without sending anything.
  const int n = qMin(MaxLineas, static_cast<int>(lineas.size()) - 1);
  for (int i = 1; i <= n; ++i) {
    QString linea = lineas.at(i);
    linea.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    campos << this->Texto(linea, MaxColumnas);
  }
  return EnviarTextosLibres(campos, 0);
}

bool clsPrinterFiscalEPSON::EnviarTextosLibres(const QList<QByteArray>& lineas, int desde) {
  if (desde >= lineas.size()) return true;
  // A lost reply goes on from the next line once this one is repeated.
  return Enviar(kTextoLibre, {lineas.at(desde), "S"},
                [this, lineas, desde] { return EnviarTextosLibres(lineas, desde + 1); });
}

bool clsPrinterFiscalEPSON::Totalizar(bool EsDevolucion, qint32 FormaDePagoDirecto, const PagosFiscales& Pagos,
                                      const Monto& PorcentajeDescuentoGlobal) {
  return TotalizarConNotas(EsDevolucion, FormaDePagoDirecto, Pagos, PorcentajeDescuentoGlobal, {}, {});
}

bool clsPrinterFiscalEPSON::TotalizarConNotas(bool EsDevolucion, qint32 FormaDePagoDirecto, const PagosFiscales& Pagos,
                                              const Monto& PorcentajeDescuentoGlobal, const QString& Notas,
                                              const Monto&) {
  ultimoComprobanteDia_ = 0;
  // The steps are written from last to first because a closure captures the step that follows it.
  // They run as discount if there is one, subtotals, first kTotalizar, foot, second kTotalizar and
  // the reading of the document number.
  Resto cerrar = [this] {
    bool ok = false;
    // Field 3 of the closing reply; text that is not a number leaves 0, unknown, without failing
    // the closing.
    ultimoComprobanteDia_ = enlace_->LeerCampo(3).trimmed().toInt(&ok);
    if (!ok) ultimoComprobanteDia_ = 0;
    estado_ = kNinguno;
    return true;
  };
  Resto pie = [this, FormaDePagoDirecto, Pagos, Notas, cerrar] {
    // The foot of the receipt; a line the printer refuses does not stop it.
    if (FormaDePagoDirecto == 0) {
      // The first value is the position in Pagos, not a code for the printer; a FormaDePagoDirecto
      // other than 0 skips the whole list.
      static const std::pair<int, const char*> kMedios[] = {
          {0, "Efectivo: "}, {4, "Cheque:   "}, {8, "Debito:   "}, {12, "Credito:  "}, {5, "Otros:    "}};
      for (const auto& [slot, etiqueta] : kMedios) {
        const Monto& m = Pagos[static_cast<size_t>(slot)];
        if (m.esCero()) continue;
        PasarTextoExtra(QString::fromLatin1(etiqueta) + FormatoValores::formatear(m, ajustes_.MascaraMoneda), 1, 0);
      }
    }
    if (!encabezado_.Direccion.isEmpty())
      PasarTextoExtra(QStringLiteral("Direccion: ") + encabezado_.Direccion, 3, 0);
    if (!encabezado_.Vendedor.isEmpty())
      PasarTextoExtra(QStringLiteral("Vendedor: ") + encabezado_.Vendedor + QStringLiteral(" (") +
                          ajustes_.Usuario.toUpper() + QLatin1Char(')'),
                      1, 0);
    if (!Notas.isEmpty()) PasarTextoExtra(Notas, 4, 0);
    if (ajustes_.AbrirGaveta) AbrirGaveta();
    // Acceptance of this frame sets the state back to kNinguno; until then the destructor would
    // still try to cancel the document.
    return Enviar(kTotalizar, {"A"}, cerrar);
  };
  Resto totalizar = [this, EsDevolucion, pie] {
    // The result is not needed: without subtotals TotalesObtenidosOK answers false, and the
    // closing goes on.
    ObtenerSubtotales(EsDevolucion);
    return Enviar(kTotalizar, {"A"}, pie);
  };
  if (PorcentajeDescuentoGlobal <= Monto()) return totalizar();
  // Shared, because the closure may set it in a retry after this call has ended. It tells a
  // refused discount from a failure further on, where the subtotals have already been requested.
  auto aceptado = std::make_shared<bool>(false);
  // What travels is the percentage left to pay: a discount of 10 sends 90.
  const QList<QByteArray> campos{QByteArray(), CampoMontoEpson::Digitos(Monto(100) - PorcentajeDescuentoGlobal, 6),
                                 "D"};
  if (Enviar(kDescuento, campos, [aceptado, totalizar] {
        *aceptado = true;
        return totalizar();
      }))
    return true;
  // A refused discount closes nothing, but the subtotals are still read.
  if (!*aceptado && !hayPendiente_) ObtenerSubtotales(EsDevolucion);
  return false;
}

bool clsPrinterFiscalEPSON::ObtenerSubtotales(bool esDevolucion) {
  // Cleared before anything can fail, so totals of an earlier document are not taken for this
  // one's.
  totalesObtenidos_ = false;
  if (ajustes_.ModoOperacion != 1) return false;
  enlace_->AgregarTraza(QStringLiteral("Pedir SubTotales: "));
  if (!enlace_->EnviarComando(kSubtotal, {QByteArray(), QByteArray()})) return false;
  totalesObtenidos_ = true;
  auto leer = [this, esDevolucion](int campo) {
    Monto m;
    // Amounts come with two implied decimals, so "12345" is 123.45; an unreadable field counts as
    // 0 rather than failing the call.
    if (!TextoEpson::ConvertirMonto(enlace_->LeerCampo(campo), 2, m)) m = Monto();
    return esDevolucion ? -m : m;
  };
  exento_ = leer(5);
  // Three fields in a row per class, base, rate and tax: 6 to 8, 9 to 11 and 12 to 14.
  for (int i = 0; i < 3; ++i) {
    totales_[static_cast<size_t>(i)].BaseImponible = leer(6 + 3 * i);
    totales_[static_cast<size_t>(i)].Alicuota = TasaDePorcentaje(leer(7 + 3 * i));
    totales_[static_cast<size_t>(i)].Impuesto = leer(8 + 3 * i);
  }
  return true;
}

bool clsPrinterFiscalEPSON::TotalesObtenidosOK(Monto& Exento, std::array<TotalTasaImpresora, 3>& Tasas) {
  if (!totalesObtenidos_) return false;
  Exento = exento_;
  Tasas = totales_;
  return true;
}

qint32 clsPrinterFiscalEPSON::IndiceTasaAlicuota(const TasaImpuesto& Alicuota) const {
  return ::IndiceTasaAlicuota::Indice(Alicuota, tasas_);
}

bool clsPrinterFiscalEPSON::AbrirGaveta() { return Enviar(kGaveta, {}); }

// Sends nothing to the printer: it stops at the first value that does not fit and leaves the
// reason in errorPropio_, where UltimoErrorString finds it.
bool clsPrinterFiscalEPSON::VerificarCampos(const EncabezadoDocumentoFiscal&,
                                            const std::vector<LineaDocumentoFiscal>& Lineas, const PagosFiscales&,
                                            const Monto& PorcentajeDescuentoGlobal) {
  errorPropio_.clear();
  for (const LineaDocumentoFiscal& l : Lineas) {
    if (!l.Exento && !CampoMontoEpson::TasaAdmitida(l.Alicuota)) {
      errorPropio_ = Cadena(kCadenaCampoTasa, "La alícuota %1 de \"%2\" no cabe en el campo de tasa de la impresora "
                                              "fiscal (cuatro dígitos, centésimas de por ciento).")
                         .arg(l.Alicuota.toString(), l.Descripcion);
      return false;
    }
    const bool negativo = l.PrecioUnit.esNegativo() || l.DescuentoUnitario.esNegativo();
    // PasarLinea multiplies the discount by the quantity; a product that cannot be formed is
    // caught here. The sign of the quantity does not matter.
    if (negativo || !l.DescuentoUnitario.multiplicar(Absoluto(l.Cantidad))) {
      errorPropio_ = Cadena(kCadenaCampoNegativo, "El precio o el descuento de \"%1\" no se puede enviar a la "
                                                  "impresora fiscal.")
                         .arg(l.Descripcion);
      return false;
    }
  }
  // Above 100, the percentage left that TotalizarConNotas sends would be negative. Exactly 100
  // passes and leaves 0; a negative one passes too and is treated there as no discount.
  if (PorcentajeDescuentoGlobal > Monto(100)) {
    errorPropio_ = Cadena(kCadenaCampoPorcentaje,
                          "El porcentaje de descuento %1 pasa de 100 y no se puede enviar a la impresora fiscal.")
                       .arg(PorcentajeDescuentoGlobal.toString());
    return false;
  }
  return true;
}
