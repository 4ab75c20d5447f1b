#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

#include <vector>

class clsDB;

// What the clinic keeps of one patient of one customer beside the service
// orders: the staff's annotations (tlvAnotacionesPaciente, shared with the
// appointments program) and the attached files and pictures
// (ClientesPacientesArchivos). Every statement names the patient by both
// keys, so a row of another patient is never read, opened or deleted
// through a known number; every value is bound. Never asks or tells: the
// windows show what comes back.
class AlmacenHistorialClinico {
 public:
  // Widths of the columns written here.
  static constexpr qint32 kLargoAnotacion = 2000;
  static constexpr qint32 kLargoUsuario = 20;
  static constexpr qint32 kLargoTitulo = 30;

  struct Servicio {
    QDateTime fecha;
    QString item;
    QString descripcion;
    bool conDescripcion = false;
  };
  struct Anotacion {
    qint32 id = 0;
    QDateTime fecha;
    QString texto;
    QString autor;
    bool conAutor = false;
  };
  struct Archivo {
    qint32 id = 0;
    QDateTime creacion;
    QString titulo;
    QString nombre;
    QString extension;
  };
  struct Contenido {
    QString nombre;
    QString extension;
    QByteArray bytes;
  };
  // A query with its "?" values in order.
  struct Consulta {
    QString sql;
    QVariantList valores;
  };
  enum class Resultado {
    Hecho,
    Rechazado,  // the title, the name or the bytes did not pass; nothing written
    Fallido,    // the statement failed; nothing written
  };

  explicit AlmacenHistorialClinico(clsDB& db) : db_(db) {}

  // "Periodontograma", "Radiografia", "Fotografia".
  static const QStringList& TitulosMaterial();
  // The annotation as stored: at most the column's width (never splitting
  // a character in two).
  static QString CortarAnotacion(const QString& texto);

  // The lines of the patient's valid service orders, newest order first.
  bool Servicios(const QString& idCliente, const QString& idPaciente, std::vector<Servicio>& filas);
  // The patient's annotations, newest first.
  bool Anotaciones(const QString& idCliente, const QString& idPaciente, std::vector<Anotacion>& filas);
  // Stores an annotation written at `ahora` (the server's time) by
  // `usuario`, cut to the column; an empty text stores nothing (false).
  bool AgregarAnotacion(const QString& idCliente, const QString& idPaciente, const QString& texto,
                        const QString& usuario, const QDateTime& ahora, qint32* id = nullptr);

  // The patient's files, in the order they were attached.
  bool Archivos(const QString& idCliente, const QString& idPaciente, std::vector<Archivo>& filas);
  // Stores a file under its base name with one of the titles; the name and
  // bytes are checked again here (limit `tamanoMaximo`). *motivo explains a
  // refusal or a failure.
  Resultado AgregarArchivo(const QString& idCliente, const QString& idPaciente, const QString& titulo,
                           const QString& nombre, const QByteArray& bytes, const QString& usuario,
                           const QDateTime& ahora, qint64 tamanoMaximo, qint32* id = nullptr,
                           QString* motivo = nullptr);
  // The query that gives the stored picture of a file of the patient in its
  // field "Imagen": no row unless the file is the patient's and of a
  // previewed extension.
  static Consulta ConsultaPrevisualizacion(const QString& idCliente, const QString& idPaciente, qint32 idArchivo);
  // The name and bytes of a file of the patient; *existe false when the
  // patient has no such file.
  bool LeerArchivo(const QString& idCliente, const QString& idPaciente, qint32 idArchivo, Contenido& c,
                   bool* existe = nullptr);
  // Deletes a file of the patient; the rows deleted go to *borrados.
  bool EliminarArchivo(const QString& idCliente, const QString& idPaciente, qint32 idArchivo,
                       qint32* borrados = nullptr);

  // The engine's explanation of the last failure.
  QString UltimoError() const;

 private:
  static constexpr qint64 kMargenPaquete = 64 * 1024;
  bool caben(const QByteArray& bytes, QString* motivo);

  clsDB& db_;
  qint64 paquete_ = -1;  // the server's largest statement; 0 unknown or no limit
};
