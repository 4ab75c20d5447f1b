#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "restaurante/DatosProforma.h"
#include "restaurante/IProformaFiscal.h"

class clsDB;
class clsTextoPlanoLongitudFija;
class IEnvioCrudoImpresora;

// The pro-forma bill of an open restaurant account (with or without amounts,
// detailed or compact) and the slip of an annulled account, as fixed-width
// text, on the station's text queue when it has one, else on screen. A pro-forma printed stamps the account (SerialIFProforma:
// "SI" when the queue or the report service printed it, else the fiscal
// printer's serial) and
// raises its RWVS, so a window holding the account sees it changed; a
// second issue asks first and is logged. Nothing is printed or stamped
// when the account cannot be read: an empty text is never sent.
class ProformaVenta {
 public:
  static constexpr qint32 kReporte = 111;
  static constexpr qint32 kTipoEventoReimpresion = 23;
  enum Formato : qint32 { Detallado = 1, Compacto = 2 };
  enum class Documento { Proforma, Anulacion };

  struct Opciones {
    bool SalidaImpresoraFiscal = false;
    bool NoImprimirMonto = false;
  };
  // ancho: the station's plain-text width (never below 32); elegir asks
  // for the form (title, options; 1-based answer, anything else cancels);
  // fiscal: the fiscal printer (the installed one when none is given).
  ProformaVenta(qint32 ancho, std::function<qint32(const QString&, const QStringList&)> elegir,
                std::shared_ptr<IProformaFiscal> fiscal = {});

  // True when the pro-forma printed (and was stamped).
  bool GenerarProformaVenta(clsDB& db, qint32 idVenta, const Opciones& opciones);
  // True when the slip printed.
  bool EmitirAnulacionVenta(clsDB& db, qint32 idVenta, bool noImprimirMonto);

  // The document's lines at width `ancho`, each exactly that wide.
  static QStringList Componer(const DatosProforma& d, Documento doc, qint32 ancho, bool detallado, bool sinMonto);
  // Reads the account; the company's texts are the caller's.
  static bool Leer(clsDB& db, qint32 idVenta, Documento doc, bool detallado, DatosProforma& d, QString& razon);
  // A no-amount quantity: at least two digits, never cut.
  static QString CantidadSinMonto(const Monto& cantidad);
  // Until the report service is installed, what the station is told.
  static QString NoDisponible();
  // Fills the company's texts of a read account (the program's own unless
  // replaced).
  std::function<void(DatosProforma&)> DatosEmpresa;
  // The station's print queue for plain text; empty (or unset): none.
  std::function<QString()> ColaEstacion;
  // Without a queue, the slip on screen (title, lines; true once shown,
  // else false with the reason); unset: the report service shows it.
  std::function<bool(const QString&, const QStringList&, QString&)> Vista;
  // How the slip reaches that queue: one raw job of its text.
  std::shared_ptr<IEnvioCrudoImpresora> Envio;

 private:
  static void armar(clsTextoPlanoLongitudFija& t, const DatosProforma& d, Documento doc, qint32 ancho, bool detallado,
                    bool sinMonto);
  bool imprimir(clsDB& db, clsTextoPlanoLongitudFija& t, const QString& titulo);
  bool marcar(clsDB& db, qint32 idVenta, const QString& sello);
  bool confirmarReimpresion(clsDB& db, qint32 idVenta);

  qint32 ancho_;
  std::function<qint32(const QString&, const QStringList&)> elegir_;
  std::shared_ptr<IProformaFiscal> fiscal_;
};
