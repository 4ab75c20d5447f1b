#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

class clsDB;
class clsSQLSyntaxEngine;

// Whether a stored sale may be shown in one of the office selling windows.
// Every way of reaching a sale (menus, function keys, a scanned barcode, a
// customer or order search, a typed number, the next and previous buttons)
// asks this one check before the sale is loaded, so a user never reaches a
// sale of another company or branch, a point-of-sale sale, a document of the
// other window, or (in the sales window) a finished sale without the right
// to review them. The lists of the windows are filtered by the same rule
// (FiltroLista), and the chosen row is checked again: the row may have
// changed between the list and the choice.
class ControlAperturaVenta {
 public:
  // The window asking: the sales window keeps item sales, the document
  // window the documents recorded by their totals alone.
  enum class Ventana { Venta, DocumentoPorTotales };

  enum class Resultado {
    Permitida,
    NoEncontrada,
    // Another company or branch than the one selected.
    FueraDeAlcance,
    // Made in a point-of-sale window.
    PuntoDeVenta,
    // A document of the other window.
    OtraVentana,
    // A sale not on hold, and the user may not review them.
    SinPermiso,
    // The window was opened to show one sale only.
    Restringida,
    Error,
  };

  // The right to review sales that are no longer on hold in the sales window.
  static constexpr qint32 kPermisoRevisar = 408;

  // permiso answers a right of the session user, silently.
  ControlAperturaVenta(clsDB& db, QString idCompania, QString idSedeCompania, Ventana ventana,
                       std::function<bool(qint32)> permiso);

  // A window opened to show one sale refuses to open any other; that one
  // sale (unica, when known) it still opens, under the other checks.
  void Restringir(bool restringida, qint32 unica = 0) {
    restringida_ = restringida;
    unica_ = restringida ? unica : 0;
  }
  bool Restringida() const { return restringida_; }

  // The check for sale idVenta. trasGuardar: the window shows again the
  // sale it has just saved; that sale was the window's own, so neither the
  // review right nor the restricted mode stop it (the rest still applies).
  Resultado Verificar(qint32 idVenta, bool trasGuardar = false) const;

  // Whether the lists of finished sales may be offered at all (the review
  // right in the sales window; the restricted mode shuts every list).
  bool PuedeListarRealizadas() const;
  bool PuedeListar() const { return !restringida_; }

  // The conditions every list of the window carries, on alias `alias` of
  // Ventas: the selected company and branch, no point-of-sale sale, only
  // the window's documents. Starts with " WHERE ".
  QString FiltroLista(const clsSQLSyntaxEngine& s, const QString& alias = QStringLiteral("V")) const;

  // The message for a refusal; empty for Permitida.
  static QString Mensaje(Resultado r);

  const QString& Compania() const { return idCompania_; }
  const QString& Sede() const { return idSedeCompania_; }
  Ventana TipoVentana() const { return ventana_; }

 private:
  clsDB& db_;
  QString idCompania_;
  QString idSedeCompania_;
  Ventana ventana_;
  std::function<bool(qint32)> permiso_;
  bool restringida_ = false;
  qint32 unica_ = 0;
};
