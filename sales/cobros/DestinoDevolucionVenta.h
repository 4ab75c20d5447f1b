#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

// Where the money a return gives back goes, beyond what its sale still
// owes: back through the cash box, or kept on the account as the
// customer's credit. The user's rights decide it, or the user when both are
// held; a user who holds neither cannot validate the return. The final
// consumer's account keeps no credit: its return goes back through the box
// or is not validated. Asked before the posting begins.
class DestinoDevolucionVenta {
 public:
  enum class Destino { Ninguno, Caja, Cuenta };

  static constexpr qint32 kPermisoDevolverPorCaja = 610;
  static constexpr qint32 kPermisoCreditoCuenta = 285;

  struct Derechos {
    bool caja = false;
    bool cuenta = false;
    // The return is the final consumer's (CuentaConsumidorFinal).
    bool consumidorFinal = false;
  };
  // The question between the two, by its options' numbers (1 the box, 2
  // the account); 0 when cancelled.
  using Pregunta = std::function<qint32(const QString& titulo, const QString& caja, const QString& cuenta)>;

  // The destination; Ninguno with the reason to tell, or with `sinDerechos`
  // alone: the warning of a user who holds neither right, which is all he
  // is told (`motivo` stays empty).
  // `cliente` names the customer the account option credits.
  static Destino Elegir(const Derechos& derechos, const QString& usuario, const Pregunta& preguntar,
                        QString& sinDerechos, QString& motivo, const QString& cliente = QString());

  static QString TituloPregunta() { return QStringLiteral("Monto de la venta menor a cero"); }
  static QString OpcionCaja() { return QStringLiteral("Devolver monto por Caja (Contado)"); }
  static QString OpcionCuenta() { return QStringLiteral("Definir como crédito a la cuenta del cliente"); }
  // The option as the customer it credits is named: `cliente` its name (or
  // code); the bare option when empty.
  static QString OpcionCuenta(const QString& cliente);
  static QString TituloSinDerechos() { return QStringLiteral("No se puede continuar"); }
  static QString TextoSinDerechos(const QString& usuario);
  // Why the return was not validated.
  static QString TextoNoValidada();
};
