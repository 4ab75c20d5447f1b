#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

#include "compras/PosteoCompra.h"
#include "numeros/Monto.h"

class clsDB;

// Turns goods receipts no purchase has taken yet into purchases with tax,
// one purchase a receipt, each posted to the supplier's payable in a
// transaction of its own. Only posted receipts that are not annulled, of
// the session's company and branch, are pending; the receipt's own ledger
// rows are left as they are. Without the right to post purchases to
// payables nothing is converted (the conversion never pays from the box).
class ConversionEntradasCompras {
 public:
  static constexpr qint32 kPermiso = PosteoCompra::kPermisoCuentasPorPagar;
  // The longest document, control or order number a purchase keeps.
  static constexpr qint32 kLargoNumero = 30;

  // A receipt waiting for its purchase, as the list shows it.
  struct Pendiente {
    qint32 idIngreso = 0;
    QDate fecha;  // posted on
    QString proveedor;
    QString documento;
    QString control;
    Monto monto;
  };

  // How a run ended: the receipts converted and those that were not, with
  // why.
  struct Resultado {
    QList<qint32> convertidas;
    QList<qint32> fallidas;
    QStringList motivos;  // one per failed receipt: "<number>: <reason>"
  };

  // The posting's options (session, rights, account kinds, hooks); the
  // conversion asks nothing and pays from no box.
  explicit ConversionEntradasCompras(clsDB& db, PosteoCompra::Opciones opciones);

  bool CargarPendientes(QList<Pendiente>& lista);

  // The right to convert; false with Motivo().
  bool PuedeConvertir();
  // Converts each receipt in turn; a failure leaves that receipt pending
  // and goes on with the next. progreso (when set) hears each receipt done.
  Resultado Convertir(const QList<qint32>& recibos, const std::function<void(qint32 hechas)>& progreso = {});
  // One receipt; false with Motivo(). idCompra is the new purchase.
  bool ConvertirEntrada(qint32 idIngreso, qint32& idCompra);

  // The closing message of a run.
  static QString TextoResultado(const Resultado& r);
  static QString TextoSinPermiso();
  static QString TextoDescripcion(qint32 idIngreso);
  static QString TextoImpuestosDescuadrados(qint32 idIngreso);
  static QString TextoNumeroLargo(qint32 idIngreso, const QString& numero);

  const QString& Motivo() const { return motivo_; }

  // Asked before each step of a receipt's transaction ("entrada",
  // "confirmar"); false makes it fail there. Unset: none fails.
  std::function<bool(const char* paso)> fallar;

 private:
  bool fallo(const QString& motivo);

  clsDB& db_;
  PosteoCompra::Opciones o_;
  QString motivo_;
};
