#pragma once
#include <QDateTime>
#include <QString>

class clsDB;
class IProgresoTarea;

// One-off data conversions that a new version of the database needs, run
// once from the server inside one transaction. A pending task is a numeric
// database variable present with the value 0; running the task writes 1 in
// the same transaction, so the task counts as done only when it committed.
class TareasDB {
 public:
  // Task codes.
  static constexpr qint32 kConversionSeriales = 1;
  static constexpr const char* kVariableConversionSeriales = "TARDB003";

  struct Presentacion {
    QString Titulo;
    QString Descripcion;
    QString Requisitos;
  };

  // The texts that present a task; false for an unknown code.
  static bool PresentacionTarea(qint32 Tipo, const QString& NombreProducto, Presentacion& p);

  // The pending task (0 when there is none).
  static qint32 TareaPendiente(clsDB& db);

  // The number the user must type to confirm, 56789 to 90124.
  static qint32 SortearNumeroConfirmacion();
  // True only for the number written in plain decimal digits, nothing else.
  static bool NumeroConfirmado(const QString& Tecleado, qint32 Numero);

  // Runs the task in its own transaction and reports every step; true only
  // when it committed. The database object must have no transaction open:
  // an inner level would not commit on its own.
  static bool EjecutarTarea(qint32 Tipo, clsDB& db, IProgresoTarea& progreso);

  // Writes a task's log to the "Logs" folder of the data folder, named after
  // the title (points removed) and the moment; the path, or empty on failure.
  static QString GuardarLog(const QString& CarpetaDatos, const QString& Titulo, const QString& Texto,
                            const QDateTime& Momento);

 private:
  static bool ConvertirSeriales(clsDB& db, IProgresoTarea& progreso);
};
