/*
 * Decodes the printer's status answer and words it for the trace and for the error text. Leer
 * copies the raw bytes and turns the state digit into a number; Bloque and TextoError then work
 * from that copy alone. Two tables drive the wording, kBits for the trace block and kFallas for
 * the faults, so a flag is added to either text by adding a row.
 */
#include "drivers/vmax/EstadoVMAX.h"

namespace {

// n counts from the lowest bit, since EstadoVMAX::bit shifts right by it: 0 is the rightmost digit
// in the trace.
struct Bit {
  EstadoVMAX::Grupo grupo;
  int n;
  const char* nombre;
};

// The flags each group keeps, as the trace names them.
constexpr Bit kBits[] = {
    {EstadoVMAX::STI, 1, "STI_1_PrimeraInicializacionRealizada"},
    {EstadoVMAX::STI, 2, "STI_2_LineaHeaderTrailerInvalida"},
    {EstadoVMAX::STI, 3, "STI_3_FechaInvalida"},
    {EstadoVMAX::STI, 4, "STI_4_RelojDetenido"},
    {EstadoVMAX::STI, 6, "STI_6_Inicializacion"},
    {EstadoVMAX::STV, 1, "STV_1_PeriodoDeVentasEmpezado"},
    {EstadoVMAX::STV, 2, "STV_2_ComprobanteNoFiscalAbierto"},
    {EstadoVMAX::STV, 3, "STV_3_ComandoDePagoEfectuado"},
    {EstadoVMAX::STV, 4, "STV_4_AnulacionDePago"},
    {EstadoVMAX::STV, 5, "STV_5_SubTotalRealizado"},
    {EstadoVMAX::STV, 6, "STV_6_ComandoDeVentaEfectuado"},
    {EstadoVMAX::STV, 7, "STV_7_ComprobanteFiscalAbierto"},
    {EstadoVMAX::IMP, 1, "IMP_1_Tasa1"},
    {EstadoVMAX::IMP, 2, "IMP_2_Tasa2"},
    {EstadoVMAX::IMP, 3, "IMP_3_Tasa3"},
    {EstadoVMAX::IMP, 4, "IMP_4_ReporteZ"},
    {EstadoVMAX::IMP, 5, "IMP_5_ArticuloExento"},
    {EstadoVMAX::IMP, 6, "IMP_6_AnulacionArticulo"},
    {EstadoVMAX::IMP, 7, "IMP_7_ReporteX"},
    {EstadoVMAX::PRT, 2, "PRT_2_ImpresoraEstadoDesconocido"},
    {EstadoVMAX::PRT, 4, "PRT_4_ImpresoraFueraDeLinea"},
    {EstadoVMAX::PRT, 6, "PRT_6_MemoriaRomFull"},
    {EstadoVMAX::PRT, 7, "PRT_7_MemoriaRomNoConectada"},
    {EstadoVMAX::INT, 1, "INT_1_PagoCompletoRealizado"},
    {EstadoVMAX::INT, 2, "INT_2_PagoParcialRealizado"},
    {EstadoVMAX::INT, 3, "INT_3_Devolucion"},
    {EstadoVMAX::INT, 4, "INT_4_PrimerArticuloVendido"},
    {EstadoVMAX::INT, 5, "INT_5_ReporteMemoria"},
    {EstadoVMAX::INT, 6, "INT_6_DescuentoRenglon"},
    {EstadoVMAX::INT, 7, "INT_7_DescuentoGlobal"},
    {EstadoVMAX::SI2, 6, "SI2_6_CerrandoTicket"},
    {EstadoVMAX::SI2, 7, "SI2_7_ImpuestoIncluido"},
    {EstadoVMAX::VAL, 3, "VAL_3_ReporteMemoriaDia"},
    {EstadoVMAX::VAL, 4, "VAL_4_ReporteMemoriaMes"},
};

struct Falla {
  EstadoVMAX::Grupo grupo;
  int n;
  const char* texto;
};

// The order of the rows is the order of the messages in TextoError. Each flag here also has a row
// in kBits, so a fault appears by name in the trace block too.
constexpr Falla kFallas[] = {
    {EstadoVMAX::PRT, 2, "Impresor en estado desconocido"},
    {EstadoVMAX::PRT, 4, "Impresora fuera de línea o sin papel"},
    {EstadoVMAX::PRT, 6, "Memoria ROM full"},
    {EstadoVMAX::PRT, 7, "Memoria ROM no conectada"},
    {EstadoVMAX::STI, 2, "Error en línea header o trailer"},
    {EstadoVMAX::STI, 3, "Fecha inválida"},
    {EstadoVMAX::STI, 4, "Reloj de la Impresora Detenido"},
    {EstadoVMAX::STI, 6, "Impresora en inicialización"},
};

}  // namespace

std::optional<EstadoVMAX> EstadoVMAX::Leer(const QByteArray& r) {
  if (r.size() < 8) return std::nullopt;
  EstadoVMAX e;
  // Bytes after the eighth are ignored.
  for (int i = 0; i < 8; ++i) e.bytes_[static_cast<size_t>(i)] = r.at(i);
  bool ok = false;
  // 'A' reads as 10, which is Devolucion; 'B' to 'F' give 11 to 15, for which TextoEstado returns
  // an empty text.
  e.estado_ = QString(QLatin1Char(r.at(kPosicionEstado))).toInt(&ok, 16);
  // toInt returns 0 on failure, which would pass for EnEspera.
  if (!ok) e.estado_ = -1;
  return e;
}

QString EstadoVMAX::TextoEstado(int estado) {
  switch (estado) {
    case EnEspera: return QStringLiteral("En espera");
    case InicioVenta: return QStringLiteral("Inicio Venta");
    case EnVenta: return QStringLiteral("En operación de venta");
    case SubTotal: return QStringLiteral("Sub Total");
    case Pago: return QStringLiteral("Pago");
    case FinVenta: return QStringLiteral("Fin Venta");
    case NoFiscal: return QStringLiteral("Documento No Fiscal");
    case Programacion: return QStringLiteral("Programación");
    case Error: return QStringLiteral("Error");
    case InicioDevolucion: return QStringLiteral("Inicio Devolucion");
    case Devolucion: return QStringLiteral("Devolucion");
    default: return {};
  }
}

QString EstadoVMAX::Bloque() const {
  static const std::pair<Grupo, const char*> kGrupos[] = {
      {STI, "STI: "}, {STV, "STV: "}, {IMP, "IMP: "}, {PRT, "PRT: "}, {INT, "INT: "}, {SI2, "SI2: "}, {VAL, "VAL: "}};
  // The five blanks match the width of a label such as "STI: ", so each digit of the ruler stands
  // above its bit.
  QString t = QStringLiteral("Leer Estados: \r\n     76543210");
  for (const auto& [g, etiqueta] : kGrupos) {
    // A byte of 0x42 in STI prints as 01000010, followed by the names of bits 1 and 6. byte() is
    // unsigned, which keeps a byte with bit 7 set at eight digits instead of a negative number.
    t += QStringLiteral("\r\n") + QLatin1String(etiqueta) + QStringLiteral("%1").arg(byte(g), 8, 2, QLatin1Char('0'));
    for (const Bit& b : kBits)
      if (b.grupo == g && bit(g, b.n)) t += QLatin1Char(' ') + QLatin1String(b.nombre);
  }
  return t;
}

QString EstadoVMAX::TextoError() const {
  // With PRT at 0x10 and no other fault, bit 4 gives the message about line or paper alone. The
  // texts hold accents, hence fromUtf8. EnlaceVMAX takes an empty result to mean that no fault
  // flag is set.
  QString t;
  for (const Falla& f : kFallas)
    if (bit(f.grupo, f.n)) t += QString::fromUtf8(f.texto) + QStringLiteral("\r\n");
  return t;
}
