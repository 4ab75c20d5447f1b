#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class QWidget;
class clsDB;

// The rules of the payment entry window, apart from its widgets: which
// payment forms it offers, what choosing one puts in the line being
// composed, which fields that line shows and in what order the focus walks
// them, how an amount typed in a foreign currency becomes the local amount
// and back, which amounts are taken, the bank deposit slip's checks on a
// number, and what the totals and the large amount display show.
class ReglasFormaDePago {
 public:
  // The line being composed: what the payment lines are given when the
  // line is added, plus the amount in the foreign currency (shown only).
  struct Renglon {
    QString idFormaDePago;
    bool RequiereBanco = false;
    bool RequiereTarjeta = false;
    bool RequiereInfo = false;
    bool RequiereNumero = false;
    QString idBanco;
    QString idTarjeta;
    QString Numero;
    QString InfoAdicional;
    Monto MontoRenglon;
    bool RequierePunto = false;
    QString idPuntoVenta;
    QString idCBDestino;
    QString MonedaExtranjera;
    Monto TasaDeCambio;
    bool PermiteVuelto = false;
    Monto VueltoMaximo;
    Monto MontoExtranjero;
    // The cashier typed the foreign amount (the local one follows from it);
    // false when the local amount was typed or proposed.
    bool ExtranjeroTecleado = false;

    bool TieneMoneda() const { return !MonedaExtranjera.isEmpty(); }
  };

  // The fields of the window the line's state sets.
  enum class Campo { FormaDePago, Numero, Punto, Monto, MontoExtranjero, Agregar };

  // Visibility (and, for the boxes, enabling) of the line's fields.
  struct EstadoCampos {
    bool numero = false;
    bool monto = false;
    bool montoExtranjero = false;  // with its label and the rate button
    bool punto = false;
    bool agregar = false;   // enabled
    bool quitar = false;    // enabled
    bool selector = false;  // the form selector, its label and go button
    // The texts of the number and amount boxes (empty when cleared).
    QString textoNumero;
    QString textoMonto;
    QString textoMontoExtranjero;
    // "Monto en USD:" and "4,50 x USD".
    QString etiquetaMontoExtranjero;
    QString textoTasa;
  };

  // What the amount display shows: the total, what remains, the large
  // amount and its colour.
  enum class Color { Monto, Vuelto, Reembolso };
  struct Pantalla {
    Monto importe;
    Monto resta;
    Monto grande;
    Color color = Color::Monto;
  };
  struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
  };

  // SinPunto: a form taken through a bank payment point (a card terminal)
  // while this cash box has none set up for it: no payment can be taken.
  enum class Carga { Cargada, SinLectura, NoExiste, SinTasa, SoloLectura, SinCodigo, SinPunto };
  // What choosing a form gives besides the line: the points or accounts
  // offered and the caption of their selector.
  struct FormaCargada {
    Carga resultado = Carga::SinCodigo;
    QStringList puntos;
    QString etiquetaPunto;
  };

  enum class Numero { Aceptado, FaltaCheque, Duplicado };

  // Who looks for today's rate and for a bank reference already used; the
  // running application's by default.
  using BuscarTasa = std::function<bool(const QString& moneda, Monto& tasa)>;
  using ReferenciaLibre = std::function<bool(const QString& referencia)>;

  ReglasFormaDePago(clsDB& db, SesionCaja sesion);

  void EstablecerBuscarTasa(BuscarTasa b) { tasa_ = std::move(b); }
  void EstablecerReferenciaLibre(ReferenciaLibre r) { referenciaLibre_ = std::move(r); }

  // The forms offered: in bank mode the cheque and cash; otherwise the
  // forms of this workstation's cash box. `seleccion` is the entry chosen at
  // first (cash when offered, else the first). False when nothing could be
  // listed.
  bool FormasOfrecidas(bool modoBanco, QStringList& codigos, int& seleccion);
  // The forms offered besides cash (and its change) that a refund of
  // `monto` for the family `origen` (see CargarFormaDePago) can be given
  // back by here: a form without its payment point or its exchange rate,
  // which the payment window refuses, is not among them, nor cash of
  // another currency (no bank, no card terminal), which comes out of the
  // same drawer.
  QStringList FormasSinEfectivo(const Monto& monto, qint32 origen);

  // Loads the form `codigo` into the line, proposing `resta` as its amount;
  // `origen` is the family of the paid document (0 sale returns, 1 point
  // of sale, 2 receivables, 3 payables, 4 from a cash box), which chooses the
  // destination accounts of a form that needs a bank.
  FormaCargada CargarFormaDePago(const QString& codigo, const Monto& resta, qint32 origen, Renglon& r);

  // What the cashier is told when the form `codigo` has no payment point.
  static QString TextoSinPunto(const QString& codigo);

  // The accounts a bank form may pay into for the family `origen`.
  bool CuentasDestino(qint32 origen, QStringList& cuentas);

  // The state of the fields for the line. mostrar false hides them;
  // limpiar empties the boxes.
  static EstadoCampos Estados(const Renglon& r, bool mostrar, bool limpiar, bool soloLectura);
  // The field the focus goes to after `desde`.
  static Campo SiguienteCampo(Campo desde, const Renglon& r, bool puntoVisible);

  // The amount in the foreign currency of a local amount: the quotient kept
  // to four decimals, ties to even. 0 without a rate.
  static Monto ExtranjeroDesdeLocal(const Monto& local, const Monto& tasa);
  // The local amount of a foreign one: the product in the currency's cents,
  // as the drawer holds it.
  static Monto LocalDesdeExtranjero(const Monto& extranjero, const Monto& tasa);
  // A typed amount the boxes take: a number above 0. Nothing otherwise.
  static std::optional<Monto> MontoAceptado(const QString& texto);
  // An accepted amount with the sign of the amount to pay.
  static Monto ConSigno(const Monto& monto, const Monto& aPagar);
  // The line once the local amount box took `monto` (a refund negates it);
  // the local amount a typed foreign one gave, taken unchanged, keeps the
  // foreign amount as typed.
  static void TomarMonto(Renglon& r, const Monto& monto, const Monto& aPagar);
  // The line once the foreign amount box took `extranjero`.
  static void TomarMontoExtranjero(Renglon& r, const Monto& extranjero, const Monto& aPagar);

  // The deposit slip's checks on the number; outside bank mode every
  // number is taken.
  Numero VerificarNumero(bool modoBanco, const QString& forma, const QString& numero);

  static Pantalla Totales(const Monto& aPagar, const Monto& totalImporte, const Monto& resta);
  // The colour of the display (option "monochrome screen": monocromo).
  static Rgb ColorDe(Color c, bool monocromo);

  // An amount in the boxes' mask: "#,##0.00".
  static QString FormatoMonto(const Monto& m);

 private:
  clsDB& db_;
  SesionCaja sesion_;
  BuscarTasa tasa_;
  ReferenciaLibre referenciaLibre_;
};
