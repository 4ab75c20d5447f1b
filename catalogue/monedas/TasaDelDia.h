#pragma once
#include <QDate>
#include <QString>

#include <optional>

#include "numeros/Monto.h"

class clsDB;

// The exchange rate of today for a foreign currency (Dinero.ObtenerTasaDeCambio):
// the one row of TasasDeCambio of the server's date, the company's country,
// the market and the pair of currencies. When nobody has stored it yet, the
// user who first pays in that currency types it once for everyone, starting
// from the currency's standing rate; the row and the event log keep who did.
// Two stations that type it at once both end up with the one rate that was
// stored first.
class TasaDelDia {
 public:
  static constexpr qint32 kTipoEvento = 10;
  static inline const QString kEvento = QStringLiteral("TCAM");
  static inline const QString kMercadoPredeterminado = QStringLiteral("DEF");

  // What a rate is stored under, besides the foreign currency and market.
  struct Contexto {
    QDate hoy;            // the database server's date
    QString pais;         // the company's country
    QString monedaLocal;  // the company currency
    QString usuario;      // who types it
  };
  // Today's context: the server's date (security's clock, else the
  // database's own), the selected company's country, the company currency
  // object's code and the session user.
  static Contexto ContextoActual(clsDB& db);

  TasaDelDia(clsDB& db, Contexto contexto) : db_(db), c_(std::move(contexto)) {}

  // True with today's rate in factor, read or just stored. False when the
  // rate is missing and the user cancels, types 0 or less,
  // or it could not be stored (the error was shown).
  bool ObtenerTasaDeCambio(const QString& extranjera, Monto& factor,
                           const QString& mercado = kMercadoPredeterminado);

  // The stored rate of today; nothing when there is none or the read failed
  // (shown when avisarError).
  std::optional<Monto> Leer(const QString& extranjera, const QString& mercado, bool avisarError = true) const;

  // The question the user answers, and the rate it starts from: the
  // currency's standing rate, 0 when it has none.
  QString Pregunta(const QString& extranjera) const;
  Monto TasaPropuesta(const QString& extranjera) const;

 private:
  QString condicion(const QString& extranjera, const QString& mercado) const;

  clsDB& db_;
  Contexto c_;
};
