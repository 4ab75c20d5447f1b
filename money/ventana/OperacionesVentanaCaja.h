#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class QWidget;

// The operations the register window offers through its buttons and menus,
// each installed by the part of the program that carries it out. The
// window only knows them by name here: an operation nobody installed is
// told as not available in this installation.
class OperacionesVentanaCaja {
 public:
  enum class Operacion {
    Entrada,
    SalidaEfectivo,
    DepositoBancario,
    AvanceEfectivo,
    Abono,
    AnularAdelanto,
    CorregirFormaDePago,
    ImprimirRecibo,
    ImpresoraFiscal,
    ContarDinero,
    Reporte,
    Transferir,
  };

  // What the window hands an operation: itself as owner, the register
  // acted on and the movement last selected (0, 0 and empty when none).
  struct Contexto {
    QWidget* dueno = nullptr;
    QString idCaja;
    qint32 idMovimiento = 0;
    qint32 idMovimientoCuenta = 0;
    QString idOperacionCaja;
    // The selected movement's payment form and point as the window shows
    // them.
    QString formaDePago;
    QString puntoDePago;
    // The user may not see what the register should hold.
    bool restringido = false;
    // The report asked, by its place in the report menu.
    qint32 opcion = 0;
  };

  // True when the operation may have written movements (the window then
  // reads its list again).
  using Accion = std::function<bool(const Contexto&)>;

  static void Registrar(Operacion op, Accion accion);
  static void Quitar(Operacion op);
  static bool Instalada(Operacion op);
  // The operation's answer; nothing when it is not installed.
  static std::optional<bool> Ejecutar(Operacion op, const Contexto& c);
};
