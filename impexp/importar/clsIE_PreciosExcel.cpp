/*
 * Reads a price workbook into rows, matches them with the database, shows them for review and
 * posts the changes; it also writes the workbook users fill in. Procesar leads through CargarHoja
 * and Asociar to the review, which calls Iniciar on the same object. Iniciar runs Preparar first,
 * so that questions end before the transaction starts, then hands a copy of the rows to
 * PosteoPreciosExcel. The rows in filas_ are the shared state: matching fills them, the review
 * reads them by numbers from 1, and Preparar may change their Estado, where 0 is not processed, 1
 * updates and 2 creates.
 */
#include "importar/clsIE_PreciosExcel.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include "TrabajoConexionPropia.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "formato/FormatoValores.h"
#include "importar/AsociacionPreciosExcel.h"
#include "importar/IVentanaImportar.h"
#include "importar/LecturaPreciosExcel.h"
#include "importar/PlantillaPreciosExcel.h"
#include "importar/ProgresoImportar.h"
#include "importar/RevisionImportar.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "precios/PermisoCambioMonto.h"

const QString clsIE_PreciosExcel::kProducto = QStringLiteral("Velmora");

namespace {
const QString kDEF = QStringLiteral("DEF");

clsIE_PreciosExcel::AbrirDocumento& abridor() {
  static clsIE_PreciosExcel::AbrirDocumento a = [](const QString& ruta) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
  };
  return a;
}

// Two amounts are equal when they differ by less than the minimum, the limit itself counting as a
// change: with a minimum of 0.01, 10.00 and 10.005 are equal while 10.00 and 10.01 are not.
bool igual(const Monto& a, const Monto& b, const Monto& minimo) { return (a > b ? a - b : b - a) < minimo; }

// Truncated to a whole number: 2 of 3 rows give 66%. The product is taken in 64 bits since 100
// times a large count can pass 32 bits, and a total of zero counts as finished, 100%.
QString porcentaje(qint32 hechos, qint32 total) {
  const qint32 p = total > 0 ? static_cast<qint32>(static_cast<qint64>(hechos) * 100 / total) : 100;
  return QStringLiteral(" - Realizando transacción (%1%)").arg(p);
}
}  // namespace

std::unique_ptr<clsIE_PreciosExcel> clsIE_PreciosExcel::Crear() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return nullptr;
  EntornoPreciosExcel e = EntornoPreciosExcel::Actual();
  if (e.Inventario.isEmpty()) return nullptr;
  return std::make_unique<clsIE_PreciosExcel>(*db, std::move(e));
}

// The rights are asked through e_, not through the parameter, which has been moved from by then.
// Without a TienePermiso function all three stay false.
clsIE_PreciosExcel::clsIE_PreciosExcel(clsDB& db, EntornoPreciosExcel entorno) : db_(db), e_(std::move(entorno)) {
  if (e_.TienePermiso) {
    permiso454_ = e_.TienePermiso(kPermisoCrearItems);
    permiso455_ = e_.TienePermiso(kPermisoCodigoNuevo);
    permiso456_ = e_.TienePermiso(kPermisoAsociar);
  }
}

clsIE_PreciosExcel::~clsIE_PreciosExcel() = default;

// Takes effect for the whole process. The function must not be empty, as AbrirPlantilla calls it
// unchecked and an empty std::function throws.
void clsIE_PreciosExcel::EstablecerAbrirDocumento(AbrirDocumento abrir) { abridor() = std::move(abrir); }

bool clsIE_PreciosExcel::AbrirPlantilla(const QString& rutaPlantilla, const QString& carpetaDatos) {
  Q_UNUSED(rutaPlantilla);  // the workbook is written whole; the template's presence was checked by the caller
  const bool incluir = ServicioMensajes::MsgBox(QStringLiteral("¿Desea incluir los datos?"),
                                                vb::Question | vb::YesNo | vb::DefaultButton2, kProducto) == vb::Yes;
  QVector<PlantillaPreciosExcel::Fila> filas;
  if (incluir) {
    const clsSQLSyntaxEngine& s = db_.Sintaxis();
    clsRecordset rs;
    // The price conditions stay in the LEFT JOIN, so an item without a price on list and lot DEF
    // is still exported. The loop below reads the columns by position, 0 for ClaseI up to 7 for
    // CostoActual, so a change in their order must be made in both places.
    const QString sql =
        QStringLiteral("SELECT I.ClaseI, I.Exento, P.Precio, I.idItem, I.Descripcion, I.idMarca, I.idDepartamento, "
                       "IU.CostoActual FROM Items I INNER JOIN VistaItemsUnidades IU ON I.idItem = IU.idItem AND "
                       "IU.EsPrincipal = ") +
        s.sTrue() + QStringLiteral(" AND IU.Inv = ") + s.Strg(e_.Inventario) +
        QStringLiteral(" LEFT JOIN Precios P ON P.idItem = IU.idItem AND P.idUnidad = IU.idUnidad AND P.idLista = ") +
        s.Strg(kDEF) + QStringLiteral(" AND P.Inv = IU.Inv AND P.ItemCapaCodigo = ") + s.Strg(kDEF) +
        QStringLiteral(" ORDER BY I.idDepartamento, I.idMarca, I.idItem");
    // A failed query leaves the workbook with its headings only.
    if (db_.AbrirRs(rs, sql)) {
      QMap<qint32, TasaImpuesto> tasas;
      for (; !rs.Eof(); rs.MoveNext()) {
        PlantillaPreciosExcel::Fila f;
        f.idItem = rs.Valor(3).toString();
        f.Descripcion = rs.Valor(4).toString();
        f.idMarca = rs.Valor(5).toString();
        f.idDepartamento = rs.Valor(6).toString();
        f.CostoActual = Monto::desdeVariant(rs.Valor(7)).value_or(Monto());
        if (!rs.Valor(2).isNull()) {
          const Monto precio = Monto::desdeVariant(rs.Valor(2)).value_or(Monto());
          const qint32 clase = rs.Valor(0).toInt();
          if (!tasas.contains(clase)) tasas.insert(clase, e_.Alicuota ? e_.Alicuota(clase, db_) : TasaImpuesto());
          f.hayPrecio = true;
          // The stored price is without tax and the workbook shows it with tax: 100 at a 16% rate
          // becomes 116, while an exempt item keeps 100. When the tax cannot be added, the stored
          // price is used as it is.
          f.PrecioConImpuesto =
              rs.Valor(1).toInt() != 0 ? precio : tasas.value(clase).conImpuesto(precio).value_or(precio);
        }
        filas.push_back(f);
      }
    }
  }
  QString carpeta = carpetaDatos;
  if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('/'))) carpeta += QLatin1Char('/');
  carpeta += QStringLiteral("Exportar/");
  QDir().mkpath(carpeta);
  // Each copy has a name of its own: one the user still has open is never
  // written over.
  const QString ruta = carpeta + QStringLiteral("FormatoMigracion001 ") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                       QStringLiteral(".xlsx");
  QString error;
  if (!PlantillaPreciosExcel::Escribir(ruta, filas, &error)) {
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo crear el archivo ") + ruta + QLatin1Char('\n') + error,
                             vb::Exclamation, kProducto);
    return false;
  }
  if (!abridor()(ruta)) {
    ServicioMensajes::MsgBox(QStringLiteral("El archivo ") + ruta +
                                 QStringLiteral(" fue creado, pero no hay un programa para abrirlo."),
                             vb::Exclamation, kProducto);
    return false;
  }
  return true;
}

// The review's own answer is dropped: true comes back also when the user closes it without
// posting, and UltimoPosteo tells what a posting did.
bool clsIE_PreciosExcel::Procesar() {
  if (ruta_.isEmpty()) return false;
  const HojaCalculo::Resultado hoja = HojaCalculo::LeerPrimeraHoja(ruta_, LecturaPreciosExcel::kUltimaColumna);
  if (!hoja.ok) {
    ServicioMensajes::MsgBox(hoja.error.isEmpty() ? HojaCalculo::kTextoFormatoIncorrecto : hoja.error,
                             vb::Exclamation, kProducto);
    return false;
  }
  if (!CargarHoja(hoja)) return false;
  RevisionImportar::Revisar(*this);
  return true;
}

bool clsIE_PreciosExcel::CargarHoja(const HojaCalculo::Resultado& hoja) {
  filas_ = LecturaPreciosExcel::LeerRenglones(hoja);
  return Asociar();
}

bool clsIE_PreciosExcel::Asociar() { return AsociacionPreciosExcel::Asociar(db_, e_, filas_, asociados_, nuevos_); }

// A number out of range gives an empty Renglon. Cost and price are filled only when the row has
// the amount and it changes, so a blank means nothing to update there. The cast of Estado needs
// the numbers in typeRenglonExcel to agree with the enum of IClaseImportar.
IClaseImportar::Renglon clsIE_PreciosExcel::RenglonRevision(int n) const {
  Renglon v;
  if (n < 1 || n > filas_.size()) return v;
  const typeRenglonExcel& r = filas_[n - 1];
  auto formato = [this](const Monto& m) { return FormatoValores::formatear(m, e_.MascaraMoneda); };
  v.numero = n;
  v.codigoNuevo = r.CodigoItem;
  v.codigoExistente = r.idItemAsociado;
  v.libre = r.CodigoLibre;
  v.descripcion = r.Descripcion;
  if (r.CambioCosto && r.Costo.Presente) v.costo = formato(r.Costo.Monto_);
  if (r.CambioPVP && r.PVP.Presente) v.pvp = formato(r.PVP.Monto_);
  if (!igual(r.Dif, Monto(), e_.Minimo)) v.diferencia = formato(r.Dif);
  v.estado = static_cast<Estado>(r.Estado);
  return v;
}

// Linking and unlinking exclude each other, by whether the row has an item. A new code also needs
// Estado 2, so a row with Estado 0 and no item does not get that entry.
void clsIE_PreciosExcel::DeterminarAtributosMenu(int n, bool& asociar, bool& quitarAsociacion, bool& codigoNuevo) {
  asociar = quitarAsociacion = codigoNuevo = false;
  if (n < 1 || n > filas_.size()) return;
  const typeRenglonExcel& r = filas_[n - 1];
  asociar = r.idItemAsociado.isEmpty();
  quitarAsociacion = !r.idItemAsociado.isEmpty();
  codigoNuevo = r.Estado == 2 && r.idItemAsociado.isEmpty();
}

// Fills p with what the posting needs; false stops the posting with nothing written. The rows are
// matched again after the departments and the currency are loaded, so that the checks below
// compare with the amounts the database holds now.
bool clsIE_PreciosExcel::Preparar(PosteoPreciosExcel::Preparacion& p) {
  if (!PosteoPreciosExcel::CargarDepartamentos(db_, p.Seriales)) return false;
  if (!PosteoPreciosExcel::CargarMonedaExtranjera(db_, e_.MonedaLocal, p.MonedaExtranjera, p.Factor)) return false;
  if (p.Factor.esCero() || p.Factor < TasaImpuesto()) {
    // Every foreign price would be a division by it.
    ServicioMensajes::MsgBox(QStringLiteral("La moneda extranjera ") + p.MonedaExtranjera +
                                 QStringLiteral(" tiene un factor de conversión inválido (") + p.Factor.toString() +
                                 QStringLiteral(").") + QLatin1Char('\n') +
                                 QStringLiteral("Favor corrija el factor de la moneda antes de importar"),
                             vb::Exclamation, kProducto);
    return false;
  }
  if (!Asociar()) return false;
  p.CrearItems = permiso454_;

  // A new item in a department that is not registered is not processed;
  // the user hears of each such department once, before anything is written.
  QStringList faltantes;
  for (typeRenglonExcel& r : filas_) {
    if (r.Estado != 2 || !p.CrearItems) continue;
    // The lookup is made in upper case, so the keys of Seriales have to be upper case: a row with
    // cel finds CEL.
    const QString d = r.CodigoDepartamento.toUpper();
    if (p.Seriales.contains(d)) continue;
    r.Estado = 0;
    if (!faltantes.contains(r.CodigoDepartamento)) faltantes << r.CodigoDepartamento;
  }
  if (!faltantes.isEmpty()) {
    QStringList lineas;
    for (const QString& d : faltantes)
      lineas << QStringLiteral("No se encuentra registrado el departamento ") + d +
                    QStringLiteral(" en la base de datos.");
    ServicioMensajes::MsgBox(lineas.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                                 QStringLiteral("Favor registre el departamento en la base de datos o corrija el "
                                                "archivo de Excel"),
                             vb::Exclamation, kProducto);
  }

  // The rights of each direction of change, asked once with its first row.
  struct Direccion {
    // Points into filas_, which must not be changed or resized until the questions below are
    // asked. Null means that no row moved in that direction.
    const typeRenglonExcel* fila = nullptr;
    Monto anterior, nuevo;
  };
  Direccion subePrecio, bajaPrecio, subeCosto, bajaCosto;
  // Only linked rows with a current amount are compared, price with tax against price with tax. If
  // one row goes from 10 to 12 and a later one from 11 to 15, subePrecio keeps 10 and 12, and the
  // second raises no question of its own.
  for (const typeRenglonExcel& r : filas_) {
    if (r.Estado != 1) continue;
    if (r.CambioPVP && r.PVP.Presente && r.TienePrecioActual &&
        !igual(r.PVP.Monto_, r.PrecioActualConImpuesto, e_.Minimo)) {
      Direccion& d = r.PVP.Monto_ > r.PrecioActualConImpuesto ? subePrecio : bajaPrecio;
      if (!d.fila) d = {&r, r.PrecioActualConImpuesto, r.PVP.Monto_};
    }
    if (r.CambioCosto && r.Costo.Presente && r.TieneCostoActual && !igual(r.Costo.Monto_, r.CostoActual, e_.Minimo)) {
      Direccion& d = r.Costo.Monto_ > r.CostoActual ? subeCosto : bajaCosto;
      if (!d.fila) d = {&r, r.CostoActual, r.Costo.Monto_};
    }
  }
  // With no row in that direction, or no PermisoCambio function, there is nothing to ask and the
  // answer is yes. Calls are chained below, so the first refusal ends them.
  auto permitido = [this](const Direccion& d, qint32 aumentar, qint32 reducir, const QString& concepto) {
    if (!d.fila || !e_.PermisoCambio) return true;
    return e_.PermisoCambio(d.fila->idItemAsociado, d.anterior, d.nuevo, aumentar, reducir, concepto);
  };
  const QString precio = QStringLiteral("Precio (importación desde Excel)");
  const QString costo = QStringLiteral("Costo (importación desde Excel)");
  if (!permitido(subePrecio, PermisoCambioMonto::kPermisoAumentarPrecio, PermisoCambioMonto::kPermisoReducirPrecio,
                 precio) ||
      !permitido(bajaPrecio, PermisoCambioMonto::kPermisoAumentarPrecio, PermisoCambioMonto::kPermisoReducirPrecio,
                 precio) ||
      !permitido(subeCosto, PermisoCambioMonto::kPermisoAumentarCosto, PermisoCambioMonto::kPermisoReducirCosto,
                 costo) ||
      !permitido(bajaCosto, PermisoCambioMonto::kPermisoAumentarCosto, PermisoCambioMonto::kPermisoReducirCosto,
                 costo))
    return false;

  // The rates of the classes the rows take tax out with.
  QSet<qint32> clases{0};
  for (const typeRenglonExcel& r : filas_)
    if (r.Estado == 1) clases.insert(r.ClaseImpuesto);
  for (qint32 c : clases) p.Tasas.insert(c, e_.Alicuota ? e_.Alicuota(c, db_) : TasaImpuesto());
  return true;
}

// The last result is cleared at the start, so that a posting refused by Preparar does not show the
// counts of the one before.
bool clsIE_PreciosExcel::Iniciar(IVentanaImportar& ventana) {
  ultimo_ = PosteoPreciosExcel::Resultado();
  PosteoPreciosExcel::Preparacion prep;
  if (!Preparar(prep)) {
    ventana.MostrarProgreso(QString());
    return false;
  }
  ventana.MostrarProgreso(porcentaje(0, NumeroRenglones()));

  // The posting writes a copy: the review keeps painting its own rows
  // while the copy is written on the other thread.
  QVector<typeRenglonExcel> filas = filas_;
  const qint32 total = NumeroRenglones();
  ProgresoImportar progreso;
  // progreso belongs to this thread and is its own receiver, so Qt's automatic connection runs the
  // lambda at once when the posting runs here and queues it when the posting runs on another
  // thread.
  QObject::connect(&progreso, &ProgresoImportar::Progreso, &progreso,
                   [&ventana](const QString& sufijo) { ventana.MostrarProgreso(sufijo); });
  PosteoPreciosExcel::Resultado res;
  // The work refers to locals of this call (prep, filas, res, progreso), so Ejecutar has to return
  // only when the work is done.
  auto trabajo = [&](clsDB& db) {
    PosteoPreciosExcel posteo(db, e_, prep);
    res = posteo.Ejecutar(filas, [&](qint32 hechos) {
      progreso.Avisar(hechos >= total ? QStringLiteral(" - Finalizando transacción") : porcentaje(hechos, total));
    });
  };
  const QString cadena = TrabajoConexionPropia::CadenaPara(db_);
  if (cadena.isEmpty()) {
    // Only this connection sees the database (or no event loop turns):
    // the posting runs here.
    trabajo(db_);
  } else {
    QString motivo;
    if (!TrabajoConexionPropia::Ejecutar(
            cadena, QStringLiteral("precios_excel"),
            [&](clsDB& db) {
              db.ErroresSinMostrar(true);
              trabajo(db);
            },
            true, &motivo))
      res.error = motivo;
  }
  ultimo_ = res;
  ventana.MostrarProgreso(QString());
  if (!res.exito) {
    ServicioMensajes::MsgBox(QStringLiteral("La operación no pudo concluirse") +
                                 (res.error.isEmpty() ? QString() : QStringLiteral("\n\n") + res.error),
                             vb::Exclamation, kProducto);
    return false;
  }
  ServicioMensajes::MsgBox(QStringLiteral("Operación realizada con éxito: \n\nNuevos Items: ") +
                               QString::number(res.nuevos) + QStringLiteral("\nPrecios Actualizados: ") +
                               QString::number(res.actualizados) + QStringLiteral("\nRenglones no procesados: ") +
                               QString::number(res.noProcesados),
                           vb::Information, kProducto);
  return true;
}
