#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "backoffice/ConsultasAperturaVenta.h"
#include "backoffice/ControlAperturaVenta.h"

class clsDB;

// Which stored sale the sales window opens for a search mode of its review
// menu (or its keys, the typed number, the navigation, the reopen after a
// save): the prompts and the list come first, then the open check on the
// sale chosen. Nothing here loads the sale; the window's document does.
// Messages are told through the window's callbacks, never inside a
// transaction.
class AperturaVentaOficina {
 public:
  struct Dialogos {
    // A whole number typed by the user: true and the number when accepted.
    std::function<bool(const QString& prompt, qint32 inicial, qint64& numero)> pedirNumero;
    // The touch search of customers: the chosen code, empty when cancelled.
    std::function<QString()> buscarCliente;
    // A number read from a scanned barcode; below 1 when none.
    std::function<qint64()> leerCodigoBarras;
    // The search window over a statement: the chosen row's key, empty when
    // nothing was chosen. limite 0: no row limit.
    std::function<QString(const QString& sql, const QString& titulo, const QString& anchos, qint32 limite)> buscar;
    // A warning to the user.
    std::function<void(const QString& texto, const QString& titulo)> avisar;
  };

  struct Opciones {
    bool servidorVWeb = false;
    bool conLotes = false;
  };

  AperturaVentaOficina(clsDB& db, const ControlAperturaVenta& control, Dialogos dialogos, Opciones opciones);

  // The sale to open for mode `modo` and id `idVenta`, 0 when none (a
  // cancel, nothing chosen, a separator or unknown mode, a refusal, which
  // is told). trasGuardar: the window shows again the sale it just saved.
  qint32 Elegir(qint32 modo, qint32 idVenta, bool trasGuardar = false);

  // No finished sale of the selected company and branch stays marked as on
  // hold: each one corrected takes a new stamp, so a window holding it
  // sees the change. The number of sales corrected, -1 on failure.
  qint32 CorregirBorradoresRealizados();

  // The check's refusal of the last Elegir (Permitida when it opened one
  // or never reached the check).
  ControlAperturaVenta::Resultado UltimoResultado() const { return ultimo_; }

  static QString MensajeCodigoBarras() {
    return QStringLiteral("Venta no encontrada, verifique que la factura se haya emitido desde este local");
  }
  static QString TituloCodigoBarras() { return QString::fromUtf8("No se encontró venta"); }

 private:
  qint32 Verificada(qint32 idVenta, bool trasGuardar, bool porCodigoBarras);
  void Avisar(const QString& texto, const QString& titulo = {});

  clsDB& db_;
  const ControlAperturaVenta& control_;
  Dialogos dialogos_;
  Opciones opciones_;
  ControlAperturaVenta::Resultado ultimo_ = ControlAperturaVenta::Resultado::Permitida;
};
