#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "catalogo/ArchivoMaterialTecnico.h"
#include "catalogo/EntradaMaterialTecnico.h"
#include "catalogo/RevisionArchivoMaterial.h"
#include "catalogo/clsClaveRegistroMaterialTecnico.h"

class clsDB;

// The rows of the technical library: entries by department, brand and
// model, the items related to each and the files stored in each. Every
// value is bound; every list comes in key order. A key is normalised before
// it is used (codes trimmed, the model trimmed, cut to 12 characters and
// upper-cased), so what is looked up is what is stored. A failed statement
// is shown by the database layer and leaves the rows as they were.
class AlmacenMaterialTecnico {
 public:
  static constexpr int kLargoModelo = 12;

  explicit AlmacenMaterialTecnico(clsDB& db) : db_(db) {}

  static QString NormalizarModelo(const QString& modelo);
  static clsClaveRegistroMaterialTecnico Normalizar(const clsClaveRegistroMaterialTecnico& clave);

  // The first part of a key that is blank (after normalising).
  enum class FaltaClave { Ninguna, Departamento, Marca, Modelo };
  static FaltaClave Falta(const clsClaveRegistroMaterialTecnico& clave);
  static QString TextoFalta(FaltaClave falta);

  // The models kept for a department and brand.
  QStringList Modelos(const QString& departamento, const QString& marca, bool* ok = nullptr);
  // The entry of a key: true when it could be read; existe tells whether
  // there is one.
  bool Leer(const clsClaveRegistroMaterialTecnico& clave, EntradaMaterialTecnico& entrada, bool& existe);
  // Inserts the entry or updates its description and text; the author is
  // written only by the insert. False for an incomplete key (nothing run)
  // or a failed write.
  bool Guardar(const EntradaMaterialTecnico& entrada);
  // The entry and its whole set of files in one transaction: the files no
  // longer in the set go, the others are written; nothing changes when a
  // file is refused or a statement fails.
  bool GuardarConArchivos(const EntradaMaterialTecnico& entrada, const std::vector<ArchivoMaterialTecnico>& archivos,
                          QString* motivo = nullptr);
  // The entry with its related items and files.
  bool Eliminar(const clsClaveRegistroMaterialTecnico& clave);

  struct Encontrado {
    clsClaveRegistroMaterialTecnico Clave;
    QString Descripcion;
  };
  // Entries whose department, brand, model or description holds the text
  // (as typed: "%" and "_" are plain characters); every entry for an empty
  // text. In model order.
  std::vector<Encontrado> Buscar(const QString& texto, bool* ok = nullptr);

  struct ItemRelacionado {
    QString idItem;
    QString Descripcion;
  };
  // The related items that still exist, by item code.
  std::vector<ItemRelacionado> Items(const clsClaveRegistroMaterialTecnico& clave, bool* ok = nullptr);
  bool RelacionarItem(const clsClaveRegistroMaterialTecnico& clave, const QString& idItem);
  bool QuitarItem(const clsClaveRegistroMaterialTecnico& clave, const QString& idItem);

  // The stored files without their bytes, by name.
  std::vector<ArchivoMaterialTecnico> Archivos(const clsClaveRegistroMaterialTecnico& clave, bool* ok = nullptr);

  enum class ResultadoArchivo { Guardado, Rechazado, Fallido };
  // Stores a file under its name (a file of the same name gets the new
  // bytes); the name and the bytes are checked first (RevisionArchivoMaterial)
  // and a refusal explained in *motivo.
  ResultadoArchivo GuardarArchivo(const clsClaveRegistroMaterialTecnico& clave, const QString& nombre,
                                  const QByteArray& bytes, QString* motivo = nullptr);
  // The bytes of a stored file; true when it could be read, existe when
  // there is one.
  bool LeerArchivo(const clsClaveRegistroMaterialTecnico& clave, const QString& nombre, QByteArray& bytes,
                   bool& existe);
  bool EliminarArchivo(const clsClaveRegistroMaterialTecnico& clave, const QString& nombre);

  // Steps of a write, for the tests to make one fail (true fails it).
  enum class Paso { Entrada, ArchivosQuitados, Archivo };
  std::function<bool(Paso)> fallar;

 private:
  bool guardarEntrada(const EntradaMaterialTecnico& e);
  bool escribirArchivo(const clsClaveRegistroMaterialTecnico& c, const QString& nombre, const QString& extension,
                       const QByteArray& bytes);
  // On a server, a file larger than one packet cannot be sent.
  bool caben(const QByteArray& bytes, QString* motivo);
  bool falla(Paso p) const { return fallar && fallar(p); }

  clsDB& db_;
  qint64 paquete_ = -1;
};
