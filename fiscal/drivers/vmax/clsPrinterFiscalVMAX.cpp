#include "drivers/vmax/clsPrinterFiscalVMAX.h"

#include <cstdlib>

#include "archivos/FileTool.h"
#include "drivers/IRelojMonotono.h"
#include "drivers/TrazaImpresoraFiscal.h"
#include "drivers/vmax/CamposVMAX.h"
#include "drivers/vmax/TextoVMAX.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "perifericos/ISerialPort.h"
#include "seguridad/Seguridad.h"

namespace {
const QString kCRLF = QStringLiteral("\r\n");
const QString kDescuentoRenglon = QStringLiteral("[0Descuento           ");
const QString kDescuentoGlobal = QStringLiteral("\\Descuento           ");
const QString kMascaraMoneda = QStringLiteral("#,##0.00");
// The smallest coin: a settling payment covers at most this much.
const Monto kMinimoMoneda = Monto::desdeDiezmilesimas(100);

Monto Absoluto(const Monto& m) { return m.esNegativo() ? -m : m; }

QString Porcentaje(const TasaImpuesto& t) { return (t.aMonto() * 100).toString(); }
}  // namespace

clsPrinterFiscalVMAX::clsPrinterFiscalVMAX(std::unique_ptr<ISerialPort> puerto, std::unique_ptr<IRelojMonotono> reloj,
                                           EnlaceVMAX::Preguntador preguntar, EnlaceVMAX::Esperador esperar,
                                           const QString& rutaTraza)
    : puerto_(std::move(puerto)),
      reloj_(std::move(reloj)),
      traza_(std::make_unique<TrazaImpresoraFiscal>(rutaTraza)),
      enlace_(*puerto_, *reloj_, std::move(preguntar), std::move(esperar), traza_.get()) {
  tasas_ = {*TasaImpuesto::leerInvariante(u"0.14"), *TasaImpuesto::leerInvariante(u"0.08"),
            *TasaImpuesto::leerInvariante(u"0.24")};
}

clsPrinterFiscalVMAX::~clsPrinterFiscalVMAX() {
  // A document left open is cancelled: the printer must not keep a
  // half-printed receipt for the next sale to continue.
  if (estadoDocumento_ == 1 || estadoDocumento_ == 2) {
    enlace_.AgregarTraza(QStringLiteral("Documento abierto al terminar: se anula"));
    enlace_.EnviarComando(QStringLiteral("Q"), nullptr, EnlaceVMAX::kSinEspera);
  }
  enlace_.CerrarPuerto();
}

QString clsPrinterFiscalVMAX::RutaTraza() {
  return TrazaImpresoraFiscal::RutaEnDocumentos(QStringLiteral("_VMAXTRACE.txt"));
}

bool clsPrinterFiscalVMAX::Enviar(const QString& comando, QByteArray* respuesta, int opciones) {
  const bool ok = enlace_.EnviarComando(comando, respuesta, opciones);
  // A command of a document whose answer was lost may have been done:
  // the document cannot be trusted any more and is cancelled at the end.
  if (!ok && enlace_.UltimoResultado() == EnlaceVMAX::Resultado::SinRespuesta && estadoDocumento_ == 0 &&
      (comando.startsWith(QStringLiteral("L&"))))
    estadoDocumento_ = comando == QStringLiteral("L&2") ? 2 : 1;
  return ok;
}

bool clsPrinterFiscalVMAX::Error(const QString& texto) {
  enlace_.AgregarTraza(texto);
  enlace_.EstablecerUltimoError(texto);
  return false;
}

bool clsPrinterFiscalVMAX::FechaObtenida(QDateTime& Fecha) {
  if (!fechaLeida_) return false;
  Fecha = fechaImpresora_;
  return true;
}

int clsPrinterFiscalVMAX::IndiceAlicuota(const TasaImpuesto& tasa) const {
  for (int i = 2; i >= 0; --i)
    if (tasas_[static_cast<size_t>(i)] == tasa) return i + 1;
  return 0;
}

QString clsPrinterFiscalVMAX::NombreFormaDePago(int slot) {
  switch (slot) {
    case 0: return QStringLiteral("Efectivo");
    case 4: return QStringLiteral("Cheque");
    case 8: return QStringLiteral("Debito");
    default: return QStringLiteral("Pago");
  }
}

QString clsPrinterFiscalVMAX::BMCTextoFiscal(const QString& S, bool SoloRTrim) {
  return TextoVMAX::Limpiar(S, SoloRTrim);
}

// ---- configuration and counters

bool clsPrinterFiscalVMAX::LeerConfiguracion() {
  QByteArray r;
  // A read may go again when its answer was lost; it changes nothing.
  bool leida = false;
  for (int i = 0; i < kLecturasConfiguracion && !leida; ++i) {
    leida = Enviar(QStringLiteral("Y0"), &r);
    if (!leida && enlace_.UltimoResultado() != EnlaceVMAX::Resultado::SinRespuesta) break;
  }
  if (!leida || r.isEmpty()) return Error(QStringLiteral("No se pudo leer la configuración de la impresora fiscal"));
  const QStringList campos = TextoVMAX::DesdeBytes(r).split(QLatin1Char('*'));
  if (campos.size() < 4) return Error(QStringLiteral("Configuración de la impresora fiscal incompleta"));
  bool tasasOK = true;
  for (int i = 0; i < 3; ++i) {
    const QString campo = i == 0 ? campos.at(0).mid(25) : campos.at(i);
    const std::optional<Monto> m = CamposVMAX::LeerMonto(campo, 2);
    if (!m) tasasOK = false;
    tasas_[static_cast<size_t>(i)] = m ? TasaImpuesto::desdeMonto(*m / 100) : TasaImpuesto();
  }
  if (!tasasOK) return Error(QStringLiteral("Tasas de la impresora fiscal no legibles"));
  enlace_.AgregarTraza(QStringLiteral("Tasas Configuradas: ") + Porcentaje(tasas_[0]) + QStringLiteral(", ") +
                       Porcentaje(tasas_[1]) + QStringLiteral(", ") + Porcentaje(tasas_[2]));
  const QString f = campos.at(3);
  if (f.isEmpty() || !f.at(0).isDigit() || f.at(0).unicode() > '9')
    return Error(QStringLiteral("Decimales de la impresora fiscal no legibles"));
  decimales_ = f.at(0).unicode() - '0';
  configuracionLeida_ = true;
  enlace_.AgregarTraza(QStringLiteral("Decimales: ") + QString::number(decimales_));
  incluido_ = (f.size() >= 15 && f.at(14) == QLatin1Char('0')) ? 0 : 1;
  enlace_.AgregarTraza(incluido_ ? QStringLiteral("Impuesto Ya Incluido en Precios")
                                 : QStringLiteral("Impuesto No Incluido en Precios"));
  serial_.clear();
  static const QString kSerial = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  for (QChar c : f.mid(15, 10))
    if (kSerial.contains(c)) serial_ += c;
  enlace_.AgregarTraza(QStringLiteral("Serial Impresora: ") + serial_);
  const QString fecha = f.mid(25, 8), hora = f.mid(33, 4);
  auto digitos = [](const QString& t, int n) {
    if (t.size() != n) return false;
    for (QChar c : t)
      if (!c.isDigit() || c.unicode() > '9') return false;
    return true;
  };
  if (digitos(fecha, 8) && digitos(hora, 4)) {
    const QDateTime fh(QDate(fecha.mid(4, 4).toInt(), fecha.mid(2, 2).toInt(), fecha.left(2).toInt()),
                       QTime(hora.left(2).toInt(), hora.mid(2, 2).toInt()));
    // A date or time out of range is no date.
    if (fh.isValid()) {
      fechaImpresora_ = fh;
      fechaLeida_ = true;
      enlace_.AgregarTraza(QStringLiteral("Fecha y hora obtenida: ") + fh.toString(QStringLiteral("dd/MM/yyyy hh:mm")));
    }
  }
  return LeerUltimoZ();
}

bool clsPrinterFiscalVMAX::LeerUltimoZ() {
  ultimoZ_ = -1;
  for (int i = 0; i < kLecturasContador && ultimoZ_ < 0; ++i) {
    if (i > 0) enlace_.Esperar(kPausaContadorMs);
    QByteArray r;
    Enviar(QStringLiteral("Y1"), &r, EnlaceVMAX::kSinPregunta);
    if (r.isEmpty()) continue;
    if (auto n = CamposVMAX::Entero(TextoVMAX::DesdeBytes(r).split(QLatin1Char('*')).first()))
      ultimoZ_ = static_cast<qint32>(*n);
  }
  if (ultimoZ_ < 0) return Error(QStringLiteral("ERROR: No se pudo leer reporte Z"));
  enlace_.AgregarTraza(QStringLiteral("Ultimo Reporte Z: ") + QString::number(ultimoZ_));
  return true;
}

bool clsPrinterFiscalVMAX::LeerInfo() {
  numeroCF_ = 0;
  numeroCFDia_ = 0;
  QByteArray r;
  for (int i = 0; i < kLecturasContador && r.isEmpty(); ++i) {
    if (i > 0) enlace_.Esperar(kPausaContadorMs);
    Enviar(QStringLiteral("Y3"), &r, EnlaceVMAX::kSinPregunta);
  }
  if (r.isEmpty()) return Error(QStringLiteral("No se pudieron leer los contadores de la impresora fiscal"));
  const QStringList c = TextoVMAX::DesdeBytes(r).split(QLatin1Char('*'));
  if (auto n = CamposVMAX::Entero(c.at(0))) numeroCF_ = static_cast<qint32>(*n);
  if (c.size() < 3 || c.at(2).trimmed().isEmpty())
    numeroNC_ = numeroCF_;
  else if (auto n = CamposVMAX::Entero(c.at(2)))
    numeroNC_ = static_cast<qint32>(*n);
  return true;
}

// ---- the fiscal document

bool clsPrinterFiscalVMAX::AbrirCF() {
  int reinicios = 0;
  for (;;) {
    if (!enlace_.LeerEstado()) return false;
    const int s = enlace_.EstadoImpresora();
    switch (s) {
      case EstadoVMAX::EnEspera: numeroCF_ = 0; return LeerConfiguracion();
      case EstadoVMAX::InicioVenta:
      case EstadoVMAX::EnVenta:
      case EstadoVMAX::NoFiscal:
      case EstadoVMAX::InicioDevolucion:
      case EstadoVMAX::Devolucion:
        if (enlace_.Preguntar(QStringLiteral("La impresora fiscal reporta que actualmente tiene un ticket abierto sin "
                                             "finalizar") +
                                  kCRLF + kCRLF + QStringLiteral("¿Desea abortar primero este ticket?"),
                              vb::YesNo | vb::DefaultButton2 | vb::Exclamation) != vb::Yes)
          return Error(QStringLiteral("La impresora fiscal tiene un documento abierto sin finalizar"));
        enlace_.EnviarComando(s == EstadoVMAX::NoFiscal ? QStringLiteral("T") : QStringLiteral("Q"), nullptr,
                              EnlaceVMAX::kSinEspera);
        enlace_.Esperar(900);
        break;
      case EstadoVMAX::Programacion:
        return Error(QStringLiteral("La impresora fiscal se encuentra en modo de programación"));
      default:
        // A printer that stays in a state the reset does not clear is not
        // reset forever: after a few rounds the operator decides.
        if (reinicios >= kReiniciosSinPregunta) {
          if (enlace_.Preguntar(QStringLiteral("La impresora fiscal sigue en el estado: ") +
                                    EstadoVMAX::TextoEstado(s) + kCRLF + kCRLF + QStringLiteral("¿Desea reintentar?"),
                                vb::RetryCancel | vb::Exclamation) != vb::Retry)
            return Error(QStringLiteral("La impresora fiscal no vuelve al estado de espera: ") +
                         EstadoVMAX::TextoEstado(s));
          reinicios = 0;
        }
        ++reinicios;
        ResetearImpresora();
        enlace_.AgregarTraza(QStringLiteral("Reseteando Impresora"));
        enlace_.Esperar(3000);
        enlace_.Esperar(900);
        break;
    }
  }
}

bool clsPrinterFiscalVMAX::DatosEncabezado(const EncabezadoDocumentoFiscal& d) {
  encabezado_ = d;
  nombre_ = d.Nombre;
  rif_ = d.RIF;
  direccion_ = d.Direccion;
  telefono_ = d.Telefono;
  vendedor_ = d.Vendedor.compare(QLatin1String("DEF"), Qt::CaseInsensitive) == 0 ? QString() : d.Vendedor;
  return true;
}

bool clsPrinterFiscalVMAX::AbrirDocumento(bool dev, const LineaDocumentoFiscal& l) {
  if (estadoDocumento_ == 1 || estadoDocumento_ == 2) return true;
  sumas_ = {};
  if (!Enviar(dev ? QStringLiteral("L&2") : QStringLiteral("L&0"))) return false;
  if (!enlace_.EsperarEstado(EstadoVMAX::InicioDevolucion, kIntentosEstado, true, EstadoVMAX::InicioVenta)) return true;
  if (dev) {
    const qint32 numero = encabezado_.DAF_Numero;
    const QDateTime fecha = encabezado_.DAF_Fecha;
    const QString serial = encabezado_.DAF_SerialIF;
    Q_UNUSED(l);
    PasarTextoExtra(QStringLiteral("FACTURA AFECTADA: ") + QString::number(numero));
    PasarTextoExtra(QStringLiteral("FECHA: ") + fecha.toString(QStringLiteral("dd-MM-yyyy")));
    PasarTextoExtra(QStringLiteral("REGISTRO I.F.: ") + serial);
    LineaSeparadora();
  }
  if (!nombre_.isEmpty()) {
    PasarTextoExtra(QStringLiteral("DATOS DEL CLIENTE"));
    PasarTextoExtra(nombre_);
    if (!rif_.isEmpty()) PasarTextoExtra(QStringLiteral("RIF: ") + rif_);
    if (!direccion_.isEmpty()) PasarTextoExtra(direccion_);
    LineaSeparadora();
  }
  if (!vendedor_.isEmpty()) {
    PasarTextoExtra(QStringLiteral("VENDEDOR: ") + vendedor_);
    LineaSeparadora();
  }
  estadoDocumento_ = dev ? 2 : 1;
  return true;
}

bool clsPrinterFiscalVMAX::SignoAdmitido(const LineaDocumentoFiscal& l, int* signo) const {
  if (l.Cantidad.esCero()) return true;
  const int s = l.Cantidad.esNegativo() ? -1 : 1;
  if (!l.EsDevolucion) return s > 0;
  if (*signo == 0) *signo = s;
  return *signo == s;
}

bool clsPrinterFiscalVMAX::PasarLinea(const LineaDocumentoFiscal& l) {
  const bool dev = l.EsDevolucion;
  // The item field has no sign: a line of the other sign would print as
  // if sold (or returned), and the document's total would be wrong.
  if (!SignoAdmitido(l, &signoDocumento_))
    return Error(QStringLiteral("Esta impresora fiscal no admite renglones de cantidad negativa en una venta ni "
                                "cantidades de signos distintos en una nota de crédito: ") +
                 l.Descripcion);
  QString descripcion = l.Descripcion;
  QString extra = l.TextoExtra;
  if (l.SoloDescripcionCompleta) {
    const QStringList partes = TextoVMAX::Lineas(descripcion, 25);
    if (partes.size() > 1) {
      QString primera = partes.first();
      while (primera.endsWith(QLatin1Char(' ')) || primera.endsWith(QLatin1Char('\r'))) primera.chop(1);
      QString resto = descripcion.trimmed().mid(partes.first().trimmed().size());
      while (resto.startsWith(QLatin1Char(' '))) resto.remove(0, 1);
      extra = resto;
      descripcion = primera;
    }
  }
  int slot = 0;
  bool exento = l.Alicuota.esCero() || l.Exento;
  if (!exento) {
    slot = IndiceAlicuota(l.Alicuota);
    if (slot == 0)
      return Error(QStringLiteral("ERROR -- Esta alícuota no está registrada en la impresora: ") +
                   Porcentaje(l.Alicuota));
  }
  const Monto cantidad = Absoluto(l.Cantidad);
  Monto precio = l.PrecioUnit;
  Monto descuento = l.DescuentoUnitario;
  const bool conImpuesto = incluido_ == 1 && !exento;
  if (conImpuesto) {
    precio = l.Alicuota.conImpuesto(precio).value_or(precio);
    descuento = l.Alicuota.conImpuesto(descuento).value_or(descuento);
  }
  const std::optional<QString> montoItem = CamposVMAX::Monto(cantidad * precio, 10, decimales_, conImpuesto);
  const bool hayDescuento = !l.PrecioUnit.esCero() && !l.DescuentoUnitario.esCero();
  const std::optional<QString> montoDescuento =
      CamposVMAX::Monto(cantidad * Absoluto(descuento), 10, decimales_, conImpuesto);
  if (!montoItem || (hayDescuento && !montoDescuento))
    return Error(QStringLiteral("El monto del renglón no cabe en el campo de la impresora fiscal: ") + l.Descripcion);

  if (!AbrirDocumento(dev, l)) return false;
  sumas_[static_cast<size_t>(slot)] += cantidad * (l.PrecioUnit - l.DescuentoUnitario);

  const QString comando = (dev ? QStringLiteral("R1") : QStringLiteral("N1")) +
                          TextoVMAX::AjustarAncho(TextoVMAX::Limpiar(descripcion, false), kAnchoDescripcion) +
                          *montoItem + QString::number(slot);
  bool ok = Enviar(comando);
  if (ok) {
    if (!extra.isEmpty()) PasarTextoExtra(extra);
    if (cantidad != Monto(1))
      PasarTextoExtra(l.Cantidad.toString() + QStringLiteral(" x ") +
                      FormatoValores::formatear(l.PrecioUnit, kMascaraMoneda));
    if (hayDescuento) ok = Enviar(kDescuentoRenglon + *montoDescuento + QString::number(slot));
  }
  if (ok) estadoDocumento_ = dev ? 2 : 1;
  return ok;
}

bool clsPrinterFiscalVMAX::PasarTextoExtra(const QString& Texto) {
  for (const QString& linea : TextoVMAX::Lineas(Texto, kAnchoTexto)) {
    if (linea.trimmed().isEmpty()) continue;
    if (!Enviar(QStringLiteral("V") + TextoVMAX::Limpiar(linea, false))) return false;
  }
  return true;
}

bool clsPrinterFiscalVMAX::Pago(const QString& nombre, const Monto& monto) {
  const std::optional<QString> m = CamposVMAX::Monto(monto, 12, 2);
  if (!m) return Error(QStringLiteral("El monto del pago no cabe en el campo de la impresora fiscal"));
  return Enviar(QStringLiteral("P1") + TextoVMAX::AjustarAncho(TextoVMAX::Limpiar(nombre, false), 20) + *m);
}

bool clsPrinterFiscalVMAX::Totalizar(bool dev, qint32 directo, const PagosFiscales& pagos, const Monto& pct) {
  totalGeneral_ = subTotal_ = totalImpuesto_ = Monto();
  totalGeneralOK_ = subTotalOK_ = totalImpuestoOK_ = false;
  bool ok = true;
  if (!pct.esCero()) {
    LineaSeparadora();
    QString comando = kDescuentoGlobal;
    for (const Monto& suma : sumas_) {
      const Monto monto = pct <= Monto(99) ? suma * pct / 100 : suma;
      const std::optional<QString> m = CamposVMAX::Monto(monto, 12, decimales_);
      if (!m) return Error(QStringLiteral("El descuento global no cabe en el campo de la impresora fiscal"));
      comando += *m;
    }
    ok = Enviar(comando);
  }
  if (ok) {
    QByteArray r;
    ok = Enviar(QStringLiteral("O1"), &r);
    if (r.isEmpty()) {
      if (dev) {
        enlace_.AgregarTraza(QStringLiteral("Devolucion, no se capturó total"));
        ok = true;
      } else {
        enlace_.AgregarTraza(QStringLiteral("Error al capturar Total: "));
        ok = false;
      }
    } else {
      enlace_.AgregarTraza(QStringLiteral("Monto Total Capturado: ") + TextoVMAX::DesdeBytes(r));
      if (auto t = CamposVMAX::LeerMonto(TextoVMAX::DesdeBytes(r), decimales_)) {
        totalGeneral_ = *t;
        totalGeneralOK_ = true;
      }
    }
    if (ok) {
      ok = enlace_.EsperarEstado(dev ? EstadoVMAX::Pago : EstadoVMAX::SubTotal, kIntentosEstado, true,
                                 EstadoVMAX::SubTotal);
      if (ok && totalGeneralOK_) {
        enlace_.AgregarTraza(QStringLiteral("Monto Total Campo Moneda: ") +
                             FormatoValores::formatear(totalGeneral_, kMascaraMoneda));
        enlace_.AgregarTraza(QStringLiteral("Monto Total Leido Exitosamente"));
      }
    }
  }
  if (ok && !dev) {
    if (directo >= 1 && directo <= kMediosDePagoFiscales) {
      ok = Pago(QStringLiteral("Pago"), totalGeneral_);
    } else {
      bool alguno = false;
      Monto pagado;
      for (int i = 0; i < kMediosDePagoFiscales; ++i) {
        const Monto& monto = pagos[static_cast<size_t>(i)];
        if (monto.esCero()) continue;
        alguno = true;
        const std::optional<QString> texto = CamposVMAX::Monto(monto, 12, 2);
        if (!texto) {
          ok = Error(QStringLiteral("El monto del pago no cabe en el campo de la impresora fiscal"));
          break;
        }
        pagado += *CamposVMAX::LeerMonto(*texto, 2);
        if (!Enviar(QStringLiteral("P1") +
                    TextoVMAX::AjustarAncho(TextoVMAX::Limpiar(NombreFormaDePago(i), false), 20) + *texto))
          ok = false;
      }
      if (!alguno) {
        enlace_.AgregarTraza(QStringLiteral("Enviar un solo pago total"));
        ok = Pago(QStringLiteral("Pago"), totalGeneral_);
      } else if (!ok) {
        // A refused payment leaves the document unpaid: it is not closed
        // with a made-up payment for the whole.
        const QString motivo = enlace_.UltimoError();
        Error(QStringLiteral("La impresora fiscal rechazó un pago; el documento no se cierra") +
              (motivo.isEmpty() ? QString() : kCRLF + motivo));
      } else if (totalGeneralOK_) {
        const Monto diferencia = totalGeneral_ - pagado;
        if (diferencia <= Monto()) {
          enlace_.AgregarTraza(QStringLiteral("Pago Cubierto: ") + FormatoValores::formatear(pagado, kMascaraMoneda));
        } else if (diferencia <= kMinimoMoneda) {
          enlace_.AgregarTraza(QStringLiteral("Diferencia Redondeo Pagos: ") +
                               FormatoValores::formatear(diferencia, kMascaraMoneda));
          ok = Pago(QStringLiteral("Pago"), diferencia);
        } else {
          // More than a rounding difference: the payments do not cover the
          // document, and no payment is invented to close it.
          ok = Error(QStringLiteral("Los pagos no cubren el total del documento; faltan ") +
                     FormatoValores::formatear(diferencia, kMascaraMoneda));
        }
      }
    }
  }
  if (!ok) return false;
  if (!Enviar(QStringLiteral("M"))) return false;
  estadoDocumento_ = 0;
  signoDocumento_ = 0;
  enlace_.EsperarEstado(EstadoVMAX::EnEspera, kIntentosEstado);
  return true;
}

bool clsPrinterFiscalVMAX::VerificarCampos(const EncabezadoDocumentoFiscal&,
                                           const std::vector<LineaDocumentoFiscal>& lineas, const PagosFiscales& pagos,
                                           const Monto&) {
  const int d = DecimalesCampos();
  int signo = 0;
  std::array<Monto, 4> sumas{};
  for (const LineaDocumentoFiscal& l : lineas) {
    if (!SignoAdmitido(l, &signo))
      return Error(QStringLiteral("Esta impresora fiscal no admite renglones de cantidad negativa en una venta ni "
                                  "cantidades de signos distintos en una nota de crédito: ") +
                   l.Descripcion);
    const Monto q = Absoluto(l.Cantidad);
    if (!CamposVMAX::Cabe(q * l.PrecioUnit, 10, d) || !CamposVMAX::Cabe(q * Absoluto(l.DescuentoUnitario), 10, d))
      return Error(QStringLiteral("El monto del renglón no cabe en el campo de la impresora fiscal: ") + l.Descripcion);
    const size_t clase = l.Alicuota.esCero() || l.Exento ? 0 : 1;
    sumas[clase] += q * (l.PrecioUnit - l.DescuentoUnitario);
  }
  for (const Monto& s : sumas)
    if (!CamposVMAX::Cabe(s, 12, d))
      return Error(QStringLiteral("El total del documento no cabe en los campos de la impresora fiscal"));
  for (const Monto& p : pagos)
    if (!CamposVMAX::Cabe(p, 12, 2))
      return Error(QStringLiteral("El monto del pago no cabe en el campo de la impresora fiscal"));
  return true;
}

// ---- reports and other commands

bool clsPrinterFiscalVMAX::VerificarAntesDeReporte() {
  if (!enlace_.LeerEstado()) return false;
  const EstadoVMAX& e = enlace_.Estado();
  if (e.bit(EstadoVMAX::PRT, 6))
    enlace_.Preguntar(QStringLiteral("La impresora fiscal reporta que su memoria está a punto de agotarse"),
                      vb::OKOnly | vb::Exclamation);
  if (!e.bit(EstadoVMAX::STV, 1) &&
      enlace_.Preguntar(QStringLiteral("La impresora fiscal reporta que no se ha detectado movimientos desde el último "
                                       "Reporte Z generado") +
                            kCRLF + kCRLF + QStringLiteral("El reporte va a salir en cero (0)") + kCRLF + kCRLF +
                            QStringLiteral("Seguro desea continuar"),
                        vb::YesNo | vb::DefaultButton2 | vb::Exclamation) != vb::Yes)
    return Error(QStringLiteral("Reporte cancelado: sin movimientos desde el último Reporte Z"));
  if (e.estado() != EstadoVMAX::EnEspera) {
    const QString t = QStringLiteral("La impresora fiscal se encuentra en el siguiente estado: ") + kCRLF + kCRLF +
                      EstadoVMAX::TextoEstado(e.estado()) + kCRLF + kCRLF +
                      QStringLiteral("Favor resetee la impresora antes de continuar con el reporte");
    Error(t);
    enlace_.Preguntar(t, vb::OKOnly | vb::Exclamation);
    return false;
  }
  return true;
}

bool clsPrinterFiscalVMAX::ReporteCierre(const QString& XZ, qint32 Rango) {
  if (!VerificarAntesDeReporte()) return false;
  const QString letra = XZ.toUpper();
  if ((letra != QStringLiteral("X") && letra != QStringLiteral("Z")) || (Rango != 0 && Rango != 1))
    return Error(QStringLiteral("Reporte no soportado por esta impresora fiscal: ") + XZ);
  return Enviar(letra);
}

bool clsPrinterFiscalVMAX::ReporteFiscalFecha(const QDateTime& dDesde, const QDateTime& dHasta, const QString& tipo) {
  if (!VerificarAntesDeReporte()) return false;
  return Enviar(QStringLiteral("I2") + tipo + CamposVMAX::FechaCorta(dDesde.date()) +
                CamposVMAX::FechaCorta(dHasta.date()));
}

bool clsPrinterFiscalVMAX::ReporteZRango(qint32 Desde, qint32 Hasta, bool) {
  if (!VerificarAntesDeReporte()) return false;
  if (Desde < 1 || Desde > kZMaximo || Hasta < 1 || Hasta > kZMaximo) {
    // Nothing was printed: the caller must not take it as done.
    const QString t =
        QStringLiteral("Se debe especificar un número de reporte Z entre 1 y ") + QString::number(kZMaximo);
    Error(t);
    enlace_.Preguntar(t, vb::OKOnly | vb::Exclamation);
    return false;
  }
  return Enviar(QStringLiteral("I3A00") + CamposVMAX::RellenarCeros(Desde, 4) + QStringLiteral("00") +
                CamposVMAX::RellenarCeros(Hasta, 4));
}

bool clsPrinterFiscalVMAX::AbrirNoFiscal() {
  if (!AbrirCF()) return false;
  if (!Enviar(QStringLiteral("S"))) return false;
  enlace_.EsperarEstado(EstadoVMAX::NoFiscal, kIntentosEstado);
  return true;
}

bool clsPrinterFiscalVMAX::ImprimirDNF(const QString& TextoDelimitadoCR) {
  QString texto = TextoDelimitadoCR;
  texto.remove(QLatin1Char('\n'));
  QStringList lineas = TextoVMAX::Lineas(texto, kAnchoTexto);
  for (QString& l : lineas) {
    l.remove(QLatin1Char('\r'));
    while (l.endsWith(QLatin1Char(' '))) l.chop(1);
  }
  lineas.removeAll(QString());
  if (lineas.isEmpty()) return true;
  if (!AbrirNoFiscal()) return false;
  bool ok = true;
  for (const QString& l : lineas) {
    if (!Enviar(QStringLiteral("V") + TextoVMAX::Limpiar(l, true))) {
      ok = false;
      break;
    }
  }
  const bool cerrado = Enviar(QStringLiteral("T"));
  if (cerrado) enlace_.EsperarEstado(EstadoVMAX::EnEspera, kIntentosEstado);
  return ok && cerrado;
}

bool clsPrinterFiscalVMAX::ImprimirCopiaDocumentoNumero(qint32 NumeroDesde, qint32 NumeroHasta,
                                                        const QString& TipoDocumento) {
  if (NumeroHasta < NumeroDesde) std::swap(NumeroDesde, NumeroHasta);
  return Enviar(QStringLiteral("h") + TipoDocumento + QStringLiteral("0") + CamposVMAX::RellenarCeros(NumeroDesde, 8) +
                CamposVMAX::RellenarCeros(NumeroHasta, 8));
}

bool clsPrinterFiscalVMAX::AbrirGaveta() { return Enviar(QStringLiteral("0")); }

bool clsPrinterFiscalVMAX::ResetearImpresora() { return Enviar(QStringLiteral("b")); }

bool clsPrinterFiscalVMAX::MensajeDisplay(const QString& Linea1, const QString& Linea2) {
  const int o = EnlaceVMAX::kSinPregunta | EnlaceVMAX::kSilencio;
  if (!Enviar(QStringLiteral("cU") + TextoVMAX::AjustarAncho(Linea1, 20), nullptr, o)) return false;
  return Enviar(QStringLiteral("cL") + TextoVMAX::AjustarAncho(Linea2, 20), nullptr, o);
}
