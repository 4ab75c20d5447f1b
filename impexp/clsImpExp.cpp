/*
 * Keeps the utility's settings in the program's option store and sends a call either to the
 * installed window or to the Ferrow export. The enum Clave, kDefiniciones and the defaults in
 * Registrar are one table in three places, tied by position alone, so a new key has to be added to
 * all of them at the same index. Construction registers and loads the settings, reads and writes
 * then go through the store by key, and destruction saves them. ExportarFerrow also needs
 * EstablecerOrigenVentas to have been called; Crear does so itself.
 */
#include "clsImpExp.h"

#include "IAplicacion.h"
#include "aplicacion/ConectorModulos.h"
#include "clsZelVuzazir.h"
#include "ferrow/ExportacionFerrow.h"
#include "nucleo/Core.h"
#include "opciones/clsOpcionManager.h"
#include "registro/enumTipoDatos.h"

const QString clsImpExp::kModulo = QStringLiteral("IMPEXP");
const QString clsImpExp::kSubseccion = QStringLiteral("Micros");

namespace {
// One row per key, found by using the key as index. The type also steers Texto and Numero, which
// take either the text or the number the store hands back.
struct Definicion {
  const char* nombre;
  enumTipoDatos tipo;
  bool sellada;
};

// In key order; the defaults depend on the day and the data folder and are
// given in Registrar.
constexpr Definicion kDefiniciones[clsImpExp::eUltimaClave + 1] = {
    {"MicrosExp_CodigoTienda", eCadena, false},
    {"MicrosExp_FechaReporte_Dia", eNumerico, false},
    {"MicrosExp_FechaReporte_Mes", eNumerico, false},
    {"MicrosExp_FechaReporte_Anno", eNumerico, false},
    {"MicrosExp_HoraFinalVenta_Horas", eNumerico, false},
    {"MicrosExp_HoraFinalVenta_Minutos", eNumerico, false},
    {"MicrosExp_CarpetaDestino", eCadena, false},
    {"MicrosExp_EnviarEmail", eNumerico, false},
    {"MicrosExp_EnviarDireccionEmail", eCadena, false},
    {"MicrosExp_NombreArchivo", eCadena, false},
    {"SVentas_DireccionServidor", eCadena, false},
    {"SVentas_OffsetDia", eCadena, false},
    {"SVentas_OffsetMes", eCadena, false},
    {"SVentas_OffsetAnno", eNumerico, false},
    {"MicrosExp_MostrarComillas", eNumerico, false},
    {"PreciosMovilnet_RutaUltimoArchivo", eCadena, false},
    {"MicrosExp_SMTP_Servidor", eCadena, false},
    {"MicrosExp_SMTP_Puerto", eNumerico, false},
    {"MicrosExp_SMTP_Seguridad", eNumerico, false},
    {"MicrosExp_SMTP_Usuario", eCadena, false},
    {"MicrosExp_SMTP_Remitente", eCadena, false},
    {"MicrosExp_SMTP_Contrasena", eCadena, true},
};

// Guards the array access: Texto, Numero, Establecer and NombreValor test the key here before they
// index the table or ask the store.
bool claveValida(int clave) { return clave >= 0 && clave <= clsImpExp::eUltimaClave; }

// A local static is built on first use, so a window can be installed even during another unit's
// static initialisation. It stays empty until EstablecerVentana fills it.
clsImpExp::Ventana& ventanaInstalada() {
  static clsImpExp::Ventana v;
  return v;
}
}  // namespace

std::unique_ptr<clsImpExp> clsImpExp::Crear() {
  // A connector creates the application when there is none: only join one
  // the program has already started.
  if (!Core::BaseDatosAplicacion()) return nullptr;
  // The connector has to outlive the use of the application and its option store, so it is moved
  // into the new object and not released at the end of this function.
  auto conector = std::make_unique<ConectorModulos>();
  IAplicacion* app = conector->Aplicacion();
  if (!app || !app->clsOpcionManager()) return nullptr;
  clsZelVuzazir zel;
  clsDB* db = app->clsDB();
  const QString compania = app->Compania_Codigo();
  const QString sede = app->Compania_Sede();
  const QString inventario = app->Compania_Inventario();
  // The constructor that takes the connector is private, which std::make_unique could not reach;
  // hence the plain new.
  std::unique_ptr<clsImpExp> impexp(
      new clsImpExp(std::move(conector), *app->clsOpcionManager(), QDate::currentDate(), zel.RutaArchivoDatos(true)));
  impexp->EstablecerOrigenVentas(db, compania, sede);
  impexp->EstablecerInventario(inventario);
  return impexp;
}

// Holds only a reference to the store, so the caller must keep the store alive until this object
// is gone: the destructor still writes to it.
clsImpExp::clsImpExp(clsOpcionManager& opciones, const QDate& hoy, const QString& carpetaDatos)
    : opciones_(opciones) {
  Registrar(hoy, carpetaDatos);
}

clsImpExp::clsImpExp(std::unique_ptr<ConectorModulos> conector, clsOpcionManager& opciones, const QDate& hoy,
                     const QString& carpetaDatos)
    : conector_(std::move(conector)), opciones_(opciones) {
  Registrar(hoy, carpetaDatos);
}

// The body runs before the members are destroyed, so conector_ is still held while the options are
// saved.
clsImpExp::~clsImpExp() { opciones_.GuardarOpciones(false, false, kModulo); }

QString clsImpExp::NombreValor(int clave) {
  return claveValida(clave) ? QString::fromLatin1(kDefiniciones[clave].nombre) : QString();
}

// "C:/Datos" and "C:/Datos/" both give "C:/Datos/Exportar/Archivo Ventas Ferrow/". An empty data
// folder gives a relative path, with no leading slash.
QString clsImpExp::CarpetaDestinoPredeterminada(const QString& carpetaDatos) {
  QString base = carpetaDatos;
  if (!base.isEmpty() && !base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
  return base + QStringLiteral("Exportar/Archivo Ventas Ferrow/");
}

void clsImpExp::Registrar(const QDate& hoy, const QString& carpetaDatos) {
  carpetaDatos_ = carpetaDatos;
  // Entry n is the default of key n. A short list would still compile and leave the last keys with
  // invalid values.
  const QVariant defecto[eUltimaClave + 1] = {
      QStringLiteral("codigo_local"),
      hoy.day(),
      hoy.month(),
      hoy.year(),
      19,
      0,
      CarpetaDestinoPredeterminada(carpetaDatos),
      0,
      QString(),  // the firm's receiving mailbox: set at deployment
      QString(),
      QStringLiteral("localhost"),
      QStringLiteral("1"),
      QStringLiteral("1"),
      2006,
      1,
      QString(),
      QString(),
      587,
      1,
      QString(),
      QString(),
      QString(),
  };
  for (int clave = 0; clave <= eUltimaClave; ++clave) {
    QVariant valor = defecto[clave];
    opciones_.RegistrarOpcion_Modulo(kModulo, QString::number(clave), NombreValor(clave), kSubseccion,
                                     kDefiniciones[clave].tipo, valor, kDefiniciones[clave].sellada);
  }
  // Loading comes after the loop, once all the keys of the module have been registered.
  opciones_.CargarOpciones(kModulo);
}

// An unknown key and a refusal by the store both give an empty text, which a caller cannot tell
// from an empty setting.
QString clsImpExp::Texto(int clave, bool releer) const {
  QString texto;
  QVariant numero;
  if (!claveValida(clave) || !opciones_.GetOpcionModulo(kModulo, QString::number(clave), texto, numero, releer))
    return {};
  return kDefiniciones[clave].tipo == eNumerico ? numero.toString() : texto;
}

// Text settings are converted as well: " 1" gives 1, while "abc" gives 0, the same answer as for
// an unknown key.
qint32 clsImpExp::Numero(int clave, bool releer) const {
  QString texto;
  QVariant numero;
  if (!claveValida(clave) || !opciones_.GetOpcionModulo(kModulo, QString::number(clave), texto, numero, releer))
    return 0;
  return kDefiniciones[clave].tipo == eNumerico ? numero.toInt() : texto.trimmed().toInt();
}

bool clsImpExp::Establecer(int clave, const QVariant& valor, bool enVivo) {
  return claveValida(clave) && opciones_.SetOpcionModulo(kModulo, QString::number(clave), valor, enVivo);
}

bool clsImpExp::EsModoFerrow(const QString& Modo) { return Modo.toLower() == QStringLiteral("ferrow"); }

void clsImpExp::EstablecerVentana(Ventana ventana) { ventanaInstalada() = std::move(ventana); }

// The Ferrow branch comes first, so the batch job needs no window installed and the owner is
// ignored. A window that answers false gives a failure with an empty message.
ResultadoModoLote clsImpExp::VentanaImpExp(const QString& Modo, QWidget* propietario) {
  if (EsModoFerrow(Modo)) return ExportarFerrow();
  const Ventana& v = ventanaInstalada();
  if (!v) return {kSalidaFallida, QStringLiteral("La ventana de importación y exportación de datos no está disponible.")};
  if (!v(*this, propietario)) return {kSalidaFallida, QString()};
  return {};
}

void clsImpExp::EstablecerOrigenVentas(clsDB* db, const QString& compania, const QString& sede) {
  db_ = db;
  compania_ = compania;
  sede_ = sede;
}

// Success is judged by `exito` alone. The text is trimmed because Exp_Micros_01 puts a line break
// before each reason; if nothing is left, a general message stands in, so a failure here always
// has a reason.
ResultadoModoLote clsImpExp::ExportarFerrow(bool Interactivo) {
  if (!db_)
    return {kSalidaFallida, QStringLiteral("No hay una conexión a la base de datos para exportar el archivo de ventas.")};
  if (compania_.trimmed().isEmpty() || sede_.trimmed().isEmpty())
    return {kSalidaFallida,
            QStringLiteral("No hay una compañía y sede actuales para exportar el archivo de ventas.")};
  QString error;
  bool exito = false;
  ExportacionFerrow(*this, *db_, compania_, sede_).Exp_Micros_01(Interactivo, error, exito);
  if (exito) return {};
  error = error.trimmed();
  if (error.isEmpty()) error = QStringLiteral("No se pudo exportar el archivo de ventas.");
  return {kSalidaFallida, error};
}
