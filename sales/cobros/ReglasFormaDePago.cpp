/*
 * Works out what a payment line offers, holds and displays, without touching a widget. A code
 * listed by FormasOfrecidas goes to CargarFormaDePago, which reads the form, finds its points or
 * accounts and its rate, and fills the line. TomarMonto and TomarMontoExtranjero then keep the
 * line's local and foreign amounts in step, and Estados and SiguienteCampo derive the fields and
 * the focus from it. Amounts in the line carry the sign of the payment, while the boxes show and
 * accept only their size.
 */
#include "cobros/ReglasFormaDePago.h"

#include <cmath>

#include "IListaSeleccion.h"
#include "RegistroServicios.h"
#include "ServiciosDinero.h"
#include "caja/CajaVentas.h"
#include "caja/MovimientosCaja.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "comunes/ConsultasDocumento.h"
#include "formato/FormatoValores.h"
#include "taxes/ImpuestoEnCentimos.h"

namespace {

const QString kMascara = QStringLiteral("#,##0.00");
const QString kMercado = QStringLiteral("DEF");

// The accounts of a bank form, gathered as text.
class ListaTextos : public IListaSeleccion {
 public:
  explicit ListaTextos(QStringList& l) : l_(l) {}
  void Limpiar() override { l_.clear(); }
  void Agregar(const QString& t) override { l_ << t; }
  // Checks the position without remembering it: Seleccionado reports the first entry whenever
  // there is one.
  bool Seleccionar(int p) override { return p >= 0 && p < l_.size(); }
  int Seleccionado() const override { return l_.isEmpty() ? -1 : 0; }
  int Cantidad() const override { return static_cast<int>(l_.size()); }

 private:
  QStringList& l_;
};

Monto absoluto(const Monto& m) { return m < Monto() ? -m : m; }

}  // namespace

ReglasFormaDePago::ReglasFormaDePago(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {
  tasa_ = [](const QString& moneda, Monto& tasa) {
    return Servicio<ServiciosDinero>()->ObtenerTasaDeCambio(moneda, tasa, kMercado);
  };
  // This function holds the address of the object that built it, so it must not be called once
  // that object is gone. It answers true when the reference is free.
  referenciaLibre_ = [this](const QString& referencia) {
    return MovimientosCaja(db_, sesion_).VerificarReferenciaBancariaDuplicada(nullptr, referencia);
  };
}

bool ReglasFormaDePago::FormasOfrecidas(bool modoBanco, QStringList& codigos, int& seleccion) {
  codigos.clear();
  seleccion = 0;
  if (modoBanco) {
    codigos << CajaVentas::FormaDePagoCheque() << CajaVentas::FormaDePagoEfectivo();
    return true;
  }
  const QString caja = CajaVentas(db_, sesion_).CajaEstacion(false);
  clsRecordset rs;
  if (!db_.AbrirRs(rs, ConsultasDocumento::SQLFormasDePagoCaja(db_, caja, false),
                   {.soloAvance = true, .avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idFormaDePago"));
  // An empty list is reported like a failed read, so on true there is at least one code and
  // `seleccion` is a valid index.
  if (codigos.isEmpty()) return false;
  const qsizetype efectivo = codigos.indexOf(CajaVentas::FormaDePagoEfectivo());
  seleccion = efectivo >= 0 ? static_cast<int>(efectivo) : 0;
  return true;
}

QStringList ReglasFormaDePago::FormasSinEfectivo(const Monto& monto, qint32 origen) {
  QStringList ofrecidas, formas;
  int seleccion = 0;
  if (!FormasOfrecidas(false, ofrecidas, seleccion)) return formas;
  for (const QString& codigo : ofrecidas) {
    const QString c = codigo.trimmed();
    if (c.compare(CajaVentas::FormaDePagoEfectivo(), Qt::CaseInsensitive) == 0 ||
        c.compare(CajaVentas::FormaDePagoVuelto(), Qt::CaseInsensitive) == 0)
      continue;
    Renglon r;
    // A trial load into a throwaway line applies the same refusals as choosing the form would, so
    // the two cannot drift apart. It costs at least one query for each form tried.
    if (CargarFormaDePago(c, monto, origen, r).resultado != Carga::Cargada) continue;
    if (r.TieneMoneda() && !r.RequiereBanco && !r.RequierePunto) continue;
    formas << c;
  }
  return formas;
}

bool ReglasFormaDePago::CuentasDestino(qint32 origen, QStringList& cuentas) {
  ListaTextos lista(cuentas);
  // The family is passed as five flags with the cash box first: origen 2 gives false, false,
  // false, true, false. A value outside 0 to 4 sets none of them.
  return CajaVentas(db_, sesion_)
      .LlenarCuentasBancarias(lista, true, origen == 4, origen == 0, origen == 1, origen == 2, origen == 3);
}

ReglasFormaDePago::FormaCargada ReglasFormaDePago::CargarFormaDePago(const QString& codigo, const Monto& resta,
                                                                     qint32 origen, Renglon& r) {
  FormaCargada f;
  // The result starts as SinCodigo, which is the answer for an empty code.
  if (codigo.isEmpty()) return f;
  clsRecordset rs;
  if (!db_.AbrirRs(rs,
                   QStringLiteral("SELECT * FROM FormasDePago WHERE idFormaDePago = ") + db_.Sintaxis().Strg(codigo),
                   {.avisarError = false})) {
    f.resultado = Carga::SinLectura;
    return f;
  }
  if (rs.Eof()) {
    f.resultado = Carga::NoExiste;
    return f;
  }
  // The line is composed apart and copied to `r` only at the end, so a refusal for a missing point
  // or rate leaves the caller's line as it was.
  Renglon n;
  n.idFormaDePago = codigo;
  n.RequiereBanco = rs.Logico(QStringLiteral("RequiereBanco"));
  n.RequiereNumero = rs.Logico(QStringLiteral("RequiereNumero"));
  n.RequiereInfo = rs.Logico(QStringLiteral("RequiereInfo"));
  n.RequiereTarjeta = rs.Logico(QStringLiteral("RequiereTarjeta"));
  n.RequierePunto = rs.Logico(QStringLiteral("UtilizaPunto"));
  n.MontoRenglon = resta;
  n.MonedaExtranjera = rs.Texto(QStringLiteral("MonedaExtranjera"));
  n.PermiteVuelto = rs.Logico(QStringLiteral("PermiteVuelto"));
  // The change limit is kept only where the form stores one.
  if (n.PermiteVuelto && rs.ExisteCampo(QStringLiteral("VueltoMaximo")) && !rs.EsNulo(QStringLiteral("VueltoMaximo")))
    n.VueltoMaximo = rs.MontoCampo(QStringLiteral("VueltoMaximo"));
  rs.Close();

  // A points query that fails leaves the list empty and is handled as if no point were set up.
  if (n.RequierePunto) {
    const QString caja = CajaVentas(db_, sesion_).CajaEstacion(false);
    clsRecordset p;
    if (db_.AbrirRs(p,
                    ConsultasDocumento::SQLPuntosDePagoCaja(db_, caja, sesion_.idCompania, codigo, n.RequiereTarjeta),
                    {.soloAvance = true, .avisarError = false}))
      for (; !p.Eof(); p.MoveNext()) f.puntos << p.Texto(QStringLiteral("idPunto"));
    f.etiquetaPunto = QStringLiteral("Punto de Pago:");
    // A card payment needs the terminal it goes through (and the account
    // it is credited to): without one the money could never be traced to
    // the bank, so the form is not taken.
    if (f.puntos.isEmpty() && !n.RequiereBanco) {
      f.resultado = Carga::SinPunto;
      return f;
    }
  }
  // This comes after the points on purpose: a form that needs both a point and a bank ends up
  // offering accounts under the account caption, and the points read above are dropped.
  if (n.RequiereBanco) {
    f.puntos.clear();
    CuentasDestino(origen, f.puntos);
    f.etiquetaPunto = QStringLiteral("Cta. destino:");
  }
  // The first entry is proposed, stored as an account or as a point according to what the list
  // holds.
  if (!f.puntos.isEmpty()) (n.RequiereBanco ? n.idCBDestino : n.idPuntoVenta) = f.puntos.front();

  if (n.TieneMoneda()) {
    Monto tasa;
    // A failed lookup and a rate of 0 or below are refused alike, because the foreign amount is a
    // division by the rate.
    if (!tasa_ || !tasa_(n.MonedaExtranjera, tasa) || tasa <= Monto()) {
      f.resultado = Carga::SinTasa;
      return f;
    }
    n.TasaDeCambio = tasa;
    // With 90 remaining and a rate of 4.50, the line proposes 20 in the foreign currency.
    n.MontoExtranjero = ExtranjeroDesdeLocal(n.MontoRenglon, tasa);
  }
  r = n;
  f.resultado = Carga::Cargada;
  return f;
}

QString ReglasFormaDePago::TextoSinPunto(const QString& codigo) {
  return QString::fromUtf8("La forma de pago %1 requiere un punto de pago bancario y esta caja no tiene ninguno "
                           "configurado.\n\nRegistre el punto de pago y la cuenta bancaria donde se acredita desde "
                           "la pestaña «Caja y Bancos», botón «Asistente Bancario» (o «Puntos Bancarios»), o elija "
                           "otra forma de pago.")
      .arg(codigo);
}

ReglasFormaDePago::EstadoCampos ReglasFormaDePago::Estados(const Renglon& r, bool mostrar, bool limpiar,
                                                           bool soloLectura) {
  EstadoCampos e;
  const bool E = mostrar && !soloLectura;
  if (!limpiar && !soloLectura) {
    e.textoNumero = r.Numero;
    // Only the size is shown: a refund line of -25 reads as 25, and ConSigno restores the sign
    // when the box is taken.
    e.textoMonto = FormatoMonto(absoluto(r.MontoRenglon));
    if (r.TieneMoneda()) e.textoMontoExtranjero = FormatoMonto(absoluto(r.MontoExtranjero));
  }
  // The rate text and the label are built even for a line without a currency; montoExtranjero is
  // false then, which keeps them out of sight.
  e.textoTasa = FormatoValores::formatear(r.TasaDeCambio, kMascara) + QStringLiteral(" x ") + r.MonedaExtranjera;
  e.etiquetaMontoExtranjero = QStringLiteral("Monto en ") + r.MonedaExtranjera + QStringLiteral(":");
  e.numero = E && r.RequiereNumero;
  e.monto = E;
  e.montoExtranjero = E && r.TieneMoneda();
  e.punto = E && (r.RequierePunto || r.RequiereBanco);
  e.agregar = E;
  // Removing lines and choosing a form depend on read-only alone, so both stay available while
  // `mostrar` hides the line's fields.
  e.quitar = !soloLectura;
  e.selector = !soloLectura;
  return e;
}

// The walk is form, number, point, amount, skipping what the line does not need: a form without a
// number but with a visible point goes straight to the point. From the point onwards the answer is
// the amount box, the foreign one when the line has a currency.
ReglasFormaDePago::Campo ReglasFormaDePago::SiguienteCampo(Campo desde, const Renglon& r, bool puntoVisible) {
  if (desde == Campo::FormaDePago && r.RequiereNumero) return Campo::Numero;
  if ((desde == Campo::FormaDePago || desde == Campo::Numero) && puntoVisible) return Campo::Punto;
  return r.TieneMoneda() ? Campo::MontoExtranjero : Campo::Monto;
}

Monto ReglasFormaDePago::ExtranjeroDesdeLocal(const Monto& local, const Monto& tasa) {
  if (tasa <= Monto()) return Monto();
  // At a rate of 3, 10 becomes 3.3333. A quotient that dividir cannot give becomes 0.
  return local.dividir(tasa).value_or(Monto());
}

Monto ReglasFormaDePago::LocalDesdeExtranjero(const Monto& extranjero, const Monto& tasa) {
  // With two decimals, 3.3333 at a rate of 3 is 9.9999 and comes back as 10.00. The way back is
  // not always exact: 1 at a rate of 300 is 0.0033, which returns 0.99.
  return ImpuestoEnCentimos::Redondear(extranjero * tasa, ImpuestoEnCentimos::DecimalesMoneda());
}

std::optional<Monto> ReglasFormaDePago::MontoAceptado(const QString& texto) {
  const auto m = Monto::leer(texto);
  // Negative amounts are refused even for a refund, since the sign is added later from the amount
  // to pay.
  if (!m || *m <= Monto()) return std::nullopt;
  return m;
}

Monto ReglasFormaDePago::ConSigno(const Monto& monto, const Monto& aPagar) { return aPagar < Monto() ? -monto : monto; }

// The early return guards against rounding: 1.25 typed at a rate of 36.37 gives 45.46 local, and
// converting that back would turn the 1.25 into 1.2499. Any other local amount takes over and the
// foreign one is worked out again.
void ReglasFormaDePago::TomarMonto(Renglon& r, const Monto& monto, const Monto& aPagar) {
  const Monto local = ConSigno(monto, aPagar);
  // The local amount a typed foreign one gave, taken as it stands: the
  // foreign amount stays the one typed.
  if (r.ExtranjeroTecleado && local == r.MontoRenglon) return;
  r.MontoRenglon = local;
  r.ExtranjeroTecleado = false;
  // Without a currency or a rate this is set to 0, so no earlier foreign amount stays in the line.
  r.MontoExtranjero =
      r.TieneMoneda() && r.TasaDeCambio > Monto() ? ExtranjeroDesdeLocal(r.MontoRenglon, r.TasaDeCambio) : Monto();
}

// For a refund, 10 typed at a rate of 4.50 leaves -10 foreign and -45 local. The mark set here is
// what lets TomarMonto recognise that local amount later.
void ReglasFormaDePago::TomarMontoExtranjero(Renglon& r, const Monto& extranjero, const Monto& aPagar) {
  r.MontoExtranjero = ConSigno(extranjero, aPagar);
  r.ExtranjeroTecleado = true;
  r.MontoRenglon = LocalDesdeExtranjero(r.MontoExtranjero, r.TasaDeCambio);
}

ReglasFormaDePago::Numero ReglasFormaDePago::VerificarNumero(bool modoBanco, const QString& forma,
                                                             const QString& numero) {
  if (!modoBanco) return Numero::Aceptado;
  // Only a cheque must have a number, and spaces do not count as one; a cash deposit may go
  // without.
  if (forma == CajaVentas::FormaDePagoCheque() && numero.trimmed().isEmpty()) return Numero::FaltaCheque;
  // The lookup runs only for a number that was given, and a true answer from it means the
  // reference is still unused.
  if (!numero.isEmpty() && referenciaLibre_ && !referenciaLibre_(numero)) return Numero::Duplicado;
  return Numero::Aceptado;
}

ReglasFormaDePago::Pantalla ReglasFormaDePago::Totales(const Monto& aPagar, const Monto& totalImporte,
                                                       const Monto& resta) {
  Pantalla p;
  p.importe = absoluto(totalImporte);
  // A negative remainder is change: with 80 to pay and a remainder of -20, the large amount is 20
  // and the remainder shows 0. Otherwise the large amount is the size of what is to be paid,
  // coloured by its sign.
  if (resta < Monto()) {
    p.resta = Monto();
    p.grande = -resta;
    p.color = Color::Vuelto;
  } else {
    p.resta = resta;
    p.grande = absoluto(aPagar);
    p.color = aPagar < Monto() ? Color::Reembolso : Color::Monto;
  }
  return p;
}

ReglasFormaDePago::Rgb ReglasFormaDePago::ColorDe(Color c, bool monocromo) {
  switch (c) {
    case Color::Reembolso:
      return {255, 255, 0};
    case Color::Vuelto:
      // On a monochrome screen change takes the same yellow as a refund, so colour alone does not
      // tell the two apart there.
      return monocromo ? Rgb{255, 255, 0} : Rgb{255, 0, 0};
    case Color::Monto:
    default:
      return monocromo ? Rgb{255, 255, 255} : Rgb{0, 255, 0};
  }
}

QString ReglasFormaDePago::FormatoMonto(const Monto& m) { return FormatoValores::formatear(m, kMascara); }
