#pragma once
#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

#include "arranque/ResultadoModoLote.h"

class ConectorModulos;
class QWidget;
class clsDB;
class clsOpcionManager;

// The entry of the import and export utility. One object lives for one call
// of VentanaImpExp: creating it registers the utility's settings (module
// "IMPEXP", registry subsection "Micros") with the program's option store and
// loads them; releasing it saves what is pending.
//
// Keys 0 to 15 are the utility's own settings; 16 to 21 hold the SMTP
// account the exported sales file is mailed through, the password sealed
// with the installation key.
class clsImpExp {
 public:
  static const QString kModulo;      // "IMPEXP"
  static const QString kSubseccion;  // "Micros"
  // Right to open the utility and to run its batch export.
  static constexpr qint32 kPermisoImpExp = 20098;
  static constexpr int kSalidaFallida = 1;

  enum Clave : int {
    eCodigoTienda = 0,
    eFechaReporteDia = 1,
    eFechaReporteMes = 2,
    eFechaReporteAnno = 3,
    eHoraFinalVentaHoras = 4,
    eHoraFinalVentaMinutos = 5,
    eCarpetaDestino = 6,
    eEnviarEmail = 7,
    eDireccionEmail = 8,
    eNombreArchivo = 9,
    eSVentasServidor = 10,
    eSVentasOffsetDia = 11,
    eSVentasOffsetMes = 12,
    eSVentasOffsetAnno = 13,
    eMostrarComillas = 14,
    eRutaUltimoArchivo = 15,
    eSMTPServidor = 16,
    eSMTPPuerto = 17,
    eSMTPSeguridad = 18,  // 0 plain, 1 TLS (SMTPS on 465, STARTTLS elsewhere)
    eSMTPUsuario = 19,
    eSMTPRemitente = 20,
    eSMTPContrasena = 21,
    eUltimaClave = eSMTPContrasena
  };

  // On the option store of the running program (through a module connector).
  // Nothing when no session is open.
  static std::unique_ptr<clsImpExp> Crear();
  // On a given store; `hoy` gives the report date's defaults and
  // `carpetaDatos` the program's data folder (the default destination is
  // its "Exportar/Archivo Ventas Ferrow/").
  clsImpExp(clsOpcionManager& opciones, const QDate& hoy, const QString& carpetaDatos);
  ~clsImpExp();
  clsImpExp(const clsImpExp&) = delete;
  clsImpExp& operator=(const clsImpExp&) = delete;

  clsOpcionManager& Opciones() const { return opciones_; }
  // The default destination folder of this object's data folder.
  QString CarpetaDestinoPredeterminada() const { return CarpetaDestinoPredeterminada(carpetaDatos_); }

  // The registry value name of a key ("MicrosExp_CodigoTienda" for 0).
  static QString NombreValor(int clave);
  // The default destination folder below a data folder, with a trailing "/".
  static QString CarpetaDestinoPredeterminada(const QString& carpetaDatos);

  QString Texto(int clave, bool releer = false) const;
  qint32 Numero(int clave, bool releer = false) const;
  // False when the store refuses (an unknown key included).
  bool Establecer(int clave, const QVariant& valor, bool enVivo = true);

  // True when `Modo` asks for the unattended Ferrow export ("ferrow" in any
  // letter case, nothing else around it).
  static bool EsModoFerrow(const QString& Modo);

  // The options window for an empty or other text; the Ferrow export without
  // a window for "ferrow". The window comes from the windows library
  // (EstablecerVentana); without it nothing is shown and the answer says so.
  ResultadoModoLote VentanaImpExp(const QString& Modo, QWidget* propietario = nullptr);

  // The windows library installs the options window: shown modally over the
  // owner, answers once it has closed.
  using Ventana = std::function<bool(clsImpExp& impexp, QWidget* propietario)>;
  static void EstablecerVentana(Ventana ventana);

  // Where the Ferrow export reads the sales: the database and the current
  // company and branch (Crear takes them from the running program).
  void EstablecerOrigenVentas(clsDB* db, const QString& compania, const QString& sede);
  // The current company's inventory, whose warehouses the collector
  // package lists.
  void EstablecerInventario(const QString& inventario) { inventario_ = inventario; }
  clsDB* BaseDatos() const { return db_; }
  const QString& Inventario() const { return inventario_; }

  // The Ferrow sales file (ExportacionFerrow): unattended for the day before
  // the server's date, interactive for the stored report date. A failure is
  // kSalidaFallida with every reason in the message; nothing is shown.
  ResultadoModoLote ExportarFerrow(bool Interactivo = false);

 private:
  clsImpExp(std::unique_ptr<ConectorModulos> conector, clsOpcionManager& opciones, const QDate& hoy,
            const QString& carpetaDatos);
  void Registrar(const QDate& hoy, const QString& carpetaDatos);

  std::unique_ptr<ConectorModulos> conector_;
  clsOpcionManager& opciones_;
  QString carpetaDatos_;
  clsDB* db_ = nullptr;
  QString compania_;
  QString sede_;
  QString inventario_;
};
