#pragma once
#include <QHash>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>

#include "hojas/HojaCalculo.h"
#include "importar/IClaseImportar.h"
#include "importar/typeRenglonMovilnet.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

class clsDB;
class clsRecordset;

// The import of the price list the mobile operator hands its dealers: one
// row per phone or modem model. Every row gets a derived item code, brand
// code and technology, and is matched with the item it was last linked to
// through the origin key kept on the item (Items.MD5OrigenImportar); the
// review shows the rows, and proceeding writes them all in one transaction
// on a worker thread with a connection of its own.
class clsIE_PreciosMovilnet : public IClaseImportar {
 public:
  static constexpr qint32 kPermisoCrearItems = 454;
  static constexpr qint32 kPermisoCodigoNuevo = 455;
  static constexpr qint32 kPermisoAsociar = 456;
  static const QString kModulo;  // "IMPEXP"

  // On the program's database; none while there is none.
  static std::unique_ptr<clsIE_PreciosMovilnet> Crear();
  // On a given database (its own thread's); the three rights are asked
  // here, once.
  explicit clsIE_PreciosMovilnet(clsDB& db);

  void RutaArchivo(const QString& ruta) { ruta_ = ruta; }
  // Reads and matches the workbook and shows the review; true when the
  // review was shown (whatever the user did there).
  bool Procesar();
  // The rows of a read sheet, replacing those held; not matched yet.
  void CargarHoja(const HojaCalculo::Resultado& hoja);
  // Matches row n with the item master (0: every row); false when a query
  // failed (rows not reached keep their values).
  bool Asociar(int n = 0);
  // The warning, then the review when the user accepts it.
  bool Revisar();

  const typeRenglonMovilnet& Fila(int n) const { return filas_[n - 1]; }

  // --- The review's side.
  bool Iniciar(IVentanaImportar& ventana) override;
  int NumeroRenglones() const override { return static_cast<int>(filas_.size()); }
  int NumeroNuevos() const override { return nuevos_; }
  int NumeroAsociados() const override { return asociados_; }
  Renglon RenglonRevision(int n) const override;
  void DeterminarAtributosMenu(int n, bool& asociar, bool& quitarAsociacion, bool& codigoNuevo) override;
  bool AsignarItem(int n, const QString& codigo) override;
  bool AsignarNuevoItem(int n, const QString& codigo) override;
  QString MensajePendiente() const override;
  void MensajeMostrado() override { mensajeMostrado_ = true; }

  // Closing counts of the last committed posting.
  int NuevosPosteados() const { return nuevosPosteados_; }
  int ActualizadosPosteados() const { return actualizadosPosteados_; }
  int NoProcesadosPosteados() const { return noProcesadosPosteados_; }

  static const QString kTextoAdvertencia;
  static const QString kTextoSinPermiso;
  static const QString kTextoRenglonMovido;

 private:
  // Keys or codes looked up by one statement of a full matching pass.
  static constexpr int kLote = 2500;

  // What a matching pass reads of the item that carries a row's key.
  struct ItemEncontrado {
    QString idItem, descripcion, unidad;
    qint32 clase = 0;
    bool exento = false;
    std::optional<Monto> precio, costo;
  };
  static ItemEncontrado leerItem(const clsRecordset& rs);
  QString consultaItems() const;
  void aplicar(typeRenglonMovilnet& r, const ItemEncontrado* item, bool libre);
  TasaImpuesto tasa(qint32 clase);
  bool asociarFila(typeRenglonMovilnet& r);
  bool asociarTodas();
  bool verificarDepartamentos();
  bool cargarMonedaExtranjera(QString& moneda, Monto& factor);
  bool verificarCambiosMonto();
  bool valida(int n) const { return n >= 1 && n <= NumeroRenglones(); }
  QString inventario() const;

  clsDB& db_;
  QString ruta_;
  QVector<typeRenglonMovilnet> filas_;
  int nuevos_ = 0, asociados_ = 0;
  bool permiso454_ = false, permiso455_ = false, permiso456_ = false;
  bool mensajeMostrado_ = false;
  // The current rate of each tax class, read once per matching pass.
  QHash<qint32, TasaImpuesto> tasas_;
  int nuevosPosteados_ = 0, actualizadosPosteados_ = 0, noProcesadosPosteados_ = 0;
};
