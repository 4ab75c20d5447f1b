#pragma once
#include <QChar>
#include <QLocale>
#include <QString>

#include <optional>

#include "entorno/RegionalVelmora.h"
#include "numeros/Monto.h"

// What the amount prompt does with each key of its box and with its two
// buttons: an amount (two decimals) or a whole number; a final "+" or "%"
// accepts the amount as a percentage (1 to 100) where allowed, a final "T"
// accepts it as a total where that is allowed too. A cancelled prompt
// answers zero and false, whatever was typed.
class ReglasPedirMonto {
 public:
  enum class Accion {
    Pasar,     // the key goes to the box (its own filter decides)
    Rechazar,  // not a character of this box: beep
    Aceptar,   // the box now holds the answer; the prompt accepts
    Tragar,    // the key is swallowed and nothing else happens
  };

  struct Respuesta {
    Monto Valor;
    bool Aceptada = false;
    bool Porcentaje = false;
    bool ModoT = false;
  };

  explicit ReglasPedirMonto(const QLocale& locale = RegionalVelmora::locale()) : locale_(locale) {}

  // The two limits are accepted by the callers and applied nowhere.
  void FormatoCampo(bool moneda, bool negativos, bool porcentaje);
  void AceptarPorcentaje(bool si) { porcentajePermitido_ = si; }
  void AceptarT(bool si) { tPermitido_ = si; }
  bool ModoMoneda() const { return moneda_; }

  // A key typed in the box whose text is `texto`; may rewrite the text.
  Accion Tecla(QChar c, QString& texto);
  // The decimals an amount of the box takes.
  static constexpr int kDecimales = 2;

  // The box as an answer: no value when it does not validate. An empty
  // box reads as 0.
  std::optional<Monto> Leer(const QString& texto) const;
  // Why the box does not validate, for the user; empty when it does.
  QString Motivo(const QString& texto) const;
  // The text the box shows for an amount, in plain form (no grouping); an
  // amount is shown in the box's decimals, half to even, so the box never
  // proposes what it would refuse.
  QString Texto(const Monto& valor) const;

  static QString TextoMontoInvalido();
  static QString TextoNumeroInvalido();
  static QString TextoDemasiadosDecimales();

  Respuesta Aceptado(const QString& texto) const;
  Respuesta Cancelado() const { return {}; }

 private:
  QLocale locale_;
  bool moneda_ = true;
  bool negativos_ = false;
  bool porcentajePermitido_ = false;
  bool porcentajeElegido_ = false;
  bool tPermitido_ = false;
  bool tElegido_ = false;
};
