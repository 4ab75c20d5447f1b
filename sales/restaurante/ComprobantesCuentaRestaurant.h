#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

#include "restaurante/DatosProforma.h"
#include "touch/IComprobantesCuentaPos03.h"

class ProformaVenta;
class clsDB;

// The slips the touch window asks for on a restaurant account: the
// pro-forma bill and the annulment slip, composed at the workstation's
// plain-text width with the session company's registered name and tax id,
// the default tax's acronym and the currency symbol. A new pro-forma object
// is made for each request. Nothing is printed inside a transaction: the
// touch window asks once its save is committed.
class ComprobantesCuentaRestaurant : public IComprobantesCuentaPos03 {
 public:
  // The choice of the pro-forma's form (title, options; 1-based answer,
  // anything else prints nothing).
  using Elegir = std::function<qint32(const QString&, const QStringList&)>;
  // The company's texts of a read account.
  using Empresa = std::function<void(DatosProforma&)>;

  // elegir: the installed prompt when empty; ancho: the plain-text width (the workstation's when empty); empresa:
  // the session company's when empty; db: the application's when null.
  explicit ComprobantesCuentaRestaurant(Elegir elegir, std::function<qint32()> ancho = {}, Empresa empresa = {},
                                        clsDB* db = nullptr);

  bool ImprimirProforma(qint32 idVenta, bool enImpresoraFiscal, bool sinMontos, QString& motivo) override;
  // The slip lists what the account held, without amounts.
  bool ImprimirAnulacion(qint32 idVenta, QString& motivo) override;

  // The session company's registered name and tax id, whether it is
  // Venezuelan, the default tax's acronym and the currency symbol.
  static void DatosEmpresaSesion(DatosProforma& d);
  // The workstation's plain-text width, never below 32.
  static qint32 AnchoEstacion();
  // This computer's default print queue (none: empty).
  static QString ColaPredeterminada();
  // The queue the slips print on; unset: ColaPredeterminada.
  std::function<QString()> Cola;

 private:
  clsDB* db() const;
  // A pro-forma object for one request, at this window's width and with
  // its company's texts.
  ProformaVenta proforma() const;

  Elegir elegir_;
  std::function<qint32()> ancho_;
  Empresa empresa_;
  clsDB* db_;
};
