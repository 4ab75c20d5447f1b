#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "caja/SesionCaja.h"

class clsDB;

// The accounting classification of a purchase (economic-event type and
// subtype, NULL while unclassified). A purchase linked to goods is
// classified without asking as goods bought ("CM"/"DEF"); the last link
// removed clears the classification. Any other purchase is classified by
// the user among the types its kind allows.
//
// Goods bought carry a fully deductible fiscal credit: the purchase window
// proposes the box for a purchase made from a receipt, and the purchase
// keeps what the user left in it when it was validated. Only a change of
// the goods links of a purchase already saved (a receipt attached to it
// later) makes its credit deductible by the rule, when it has one.
class ClasificacionCompra {
 public:
  enum class Resultado { Escrita, NoExiste, Conflicto, Fallido };
  enum class Paso { Enlaces, Compra, Confirmacion };
  // What the rule does with "Crédito fiscal totalmente deducible": kept as
  // stored (a classification asked for, or made right after validating),
  // or made deductible because the goods links changed.
  enum class Deducible { Conservar, PorEnlaces };

  static constexpr const char* kTipoMercancia = "CM";
  static constexpr const char* kSubTipoMercancia = "DEF";

  // The purchase as it stands in the session's company and branch.
  struct Leida {
    qint32 idCompra = 0;  // 0: no such purchase here
    qint32 RWVS = 0;
    bool Fiscal = false;
    bool CreditoFiscal = false;
    bool CreditoFiscalDeducible = false;
    bool enlaces = false;
    QString tipo;
    QString subtipo;
  };

  ClasificacionCompra(clsDB& db, SesionCaja sesion);

  // Nothing when the purchase or its goods links could not be read: the
  // classification is then left as it is.
  std::optional<Leida> Leer(qint32 idCompra);
  // The types the user may choose for a purchase with tax or an expense.
  static QStringList TiposOfrecidos(bool fiscal);
  // The type the choice starts on: the purchase's own when it has one;
  // else, for a purchase with tax that gives fiscal credit, the purchases
  // with fiscal credit ("CAF"); else none (a single type offered is taken
  // by the picker itself).
  static QString TipoPropuesto(const Leida& leida);
  static constexpr const char* kTipoCompraConCredito = "CAF";

  // The user's choice, guarded by the stamp read (empty codes clear it).
  Resultado Escribir(const Leida& leida, const QString& tipo, const QString& subtipo, QString& motivo);
  // The rule for the goods links as they are now, read and written in one
  // transaction, or inside the caller's open one (the links' own change);
  // `resultado` gets what was written.
  Resultado Automatica(qint32 idCompra, bool iniciarTransaccion, Deducible deducible, Leida* resultado,
                       QString& motivo);

  static QString TextoConflicto() { return QStringLiteral("Conflicto de concurrencia"); }
  static QString TextoFallo() { return QString::fromUtf8("No se pudo guardar la clasificación contable."); }

  std::function<bool(Paso)> AlPaso;

 private:
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }
  Resultado escribir(const Leida& l, const QString& tipo, const QString& subtipo, bool deducible, QString& motivo);

  clsDB& db_;
  SesionCaja sesion_;
};
