/*
 * Numbers the lines of each withholding voucher and fits its columns to the kind of supplier.
 * Eventos builds three hooks that share one table of running state: the start of a run enters the
 * report with its dealer tax id, formatting a group head or a Detail reads and updates that entry,
 * and the end removes it. The head has to be formatted before its lines, since it is what restarts
 * the numbering.
 */
#include "ComprobanteRetencionIVA.h"

#include <QHash>
#include <QVariant>

#include "ContadorOperaciones.h"
#include "clsRecordset.h"
#include "clsZelVuzazir.h"
#include "componente/EventosDisenos.h"

const QString ComprobanteRetencionIVA::kRIFDealerPredeterminado = QStringLiteral("J281769350");
const QString ComprobanteRetencionIVA::kSeccionAjustes = QStringLiteral("Reportes");
const QString ComprobanteRetencionIVA::kValorRIFDealer = QStringLiteral("RIFDealerRetencionIVA");

namespace {

struct Corrida {
  ContadorOperaciones contador;
  bool hayComprobante = false;
  QString comprobante;  // the voucher whose lines are being numbered
  QString dealer;       // the dealer supplier's tax id for this run
};

}  // namespace

QString ComprobanteRetencionIVA::NormalizarRIF(const QString& rif) {
  QString t = rif;
  // " j-123-4 " becomes "J1234", so the way an id was typed does not matter.
  t.remove(QLatin1Char('-'));
  return t.trimmed().toUpper();
}

bool ComprobanteRetencionIVA::EsDealer(const QString& rifProveedor, const QString& rifDealer) {
  const QString dealer = NormalizarRIF(rifDealer);
  return !dealer.isEmpty() && NormalizarRIF(rifProveedor) == dealer;
}

double ComprobanteRetencionIVA::AnchoFactura(bool dealer, double anchoDealer) {
  // With the designed widths, 1065 on a dealer voucher and 765 + 1065 + 50 = 1880 on any other.
  return dealer ? kAnchoFactura : anchoDealer + kAnchoFactura + kSeparacion;
}

QString ComprobanteRetencionIVA::RIFDealer() {
  QVariant v;
  clsZelVuzazir().Registro_GetValor(kSeccionAjustes, kValorRIFDealer, v, eCadena, kRIFDealerPredeterminado);
  const QString rif = v.toString().trimmed();
  // A setting left blank gives the default as well, so this way the dealer comparison is not
  // switched off.
  return rif.isEmpty() ? kRIFDealerPredeterminado : rif;
}

EventosReporte ComprobanteRetencionIVA::Eventos(std::function<QString()> rifDealer) {
  // Held jointly by the hooks and keyed by the report's address; the entry must go at the end of
  // the run, or a later report at that address could find old state.
  auto corridas = std::make_shared<QHash<const ReporteGrafico*, Corrida>>();
  EventosReporte e;
  e.AlIniciar = [corridas, rifDealer](ReporteGrafico& r) {
    Corrida c;
    c.dealer = rifDealer ? rifDealer() : QString();
    corridas->insert(&r, c);
  };
  e.AlTerminar = [corridas](ReporteGrafico& r) { corridas->remove(&r); };
  e.AlFormatear = [corridas](ReporteGrafico& r, const QString& seccion) {
    auto it = corridas->find(&r);
    if (it == corridas->end()) return;
    Corrida& c = *it;
    if (seccion.compare(QLatin1String("H_NumeroComp"), Qt::CaseInsensitive) == 0) {
      // A voucher's head laid out again (on a new page) keeps its numbering.
      const QString numero = clsRecordset::TextoDe(r.Campo(QStringLiteral("cpoCOMPROBANTENUMERO")));
      // hayComprobante tells the first voucher from one whose number is an empty text.
      if (!c.hayComprobante || numero != c.comprobante) {
        c.contador.Reiniciar();
        c.hayComprobante = true;
        c.comprobante = numero;
      }
      const bool dealer = EsDealer(r.Texto(QStringLiteral("fRIF")), c.dealer);
      // Set both ways at every head, because the voucher before may have been of the other kind.
      r.FijarVisible(QStringLiteral("lDealer"), dealer);
      r.FijarVisible(QStringLiteral("fDealer"), dealer);
      const QVariant anchoDealer = r.Propiedad(QStringLiteral("lDealer"), QStringLiteral("Ancho"));
      const double ancho = AnchoFactura(dealer, anchoDealer.isValid() ? anchoDealer.toDouble() : kAnchoDealer);
      r.FijarPropiedad(QStringLiteral("lFactura"), QStringLiteral("Ancho"), ancho);
      r.FijarPropiedad(QStringLiteral("fFactura"), QStringLiteral("Ancho"), ancho);
      return;
    }
    if (seccion.compare(QLatin1String("Detail"), Qt::CaseInsensitive) == 0) {
      const clsRecordset* rs = r.Datos();
      // The record's position is the counting key, so a line laid out twice keeps its number.
      const qint64 registro = rs ? rs->AbsolutePosition() : 1;
      r.FijarTexto(QStringLiteral("fldNumero"), QString::number(c.contador.Contar(registro)));
    }
  };
  return e;
}

void ComprobanteRetencionIVA::Registrar() {
  EventosDisenos::Agregar(QStringLiteral("arpt1ComprobanteRetencionIVAProv2"),
                          Eventos(&ComprobanteRetencionIVA::RIFDealer));
}
