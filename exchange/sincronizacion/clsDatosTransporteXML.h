#pragma once
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <pugixml.hpp>

class clsDB;

// The reading side of a transport file: an XML document that another
// installation wrote, with the root TransporteVelmoraSystems, its Meta block
// (Clase: the kind of data; Instancia: the text that tells this one written
// file from every other) and the Contenido the caller applies. The object
// opens the document, checks its structure, its class and whether it was
// applied here before, hands out the nodes of its content and registers the
// file once the caller has applied it. One object for one file.
//
// The document is read with pugixml, which never loads a DTD nor resolves
// an outside entity. A file without an Instancia could never be told from
// another, so it is refused as a broken one.
//
// The register is ArchivosTransporteXML, whose unique key over Clase and
// Instancia (for rows that do not allow a new application) makes the
// registration the claim: RegistrarEnDB runs inside whatever transaction
// the caller holds on the connection, so the file counts as applied exactly
// when what was applied from it is kept, and of two stations applying the
// same file only one can keep it. It shows nothing: a caller with a
// transaction open shows Error() after its rollback.
class clsDatosTransporteXML {
 public:
  static const QString kTextoNoAbre;
  static const QString kTextoAplicadoAntes;
  static const QString kTituloAplicadoAntes;
  static const QString kTextoIncompatible;
  static const QString kTituloIncompatible;
  // Larger files are not transport files of this system.
  static constexpr qint64 kTamanoMaximo = 64LL * 1024 * 1024;

  explicit clsDatosTransporteXML(clsDB& db) : db_(db) {}

  // True when the file was loaded and has the required structure; with
  // Avisar a refusal is shown.
  bool AbrirDatos(const QString& Ruta, bool Avisar);
  // The same over the document's bytes (Ruta stays as it was).
  bool AbrirContenido(const QByteArray& contenido, bool Avisar);
  // True when the file may be applied: not registered before without
  // leave to apply it again.
  bool DuplicadoOK(bool Avisar);
  // The file's class is Valor, whatever the letter case.
  bool ClaseOK(const QString& Valor, bool AvisarError);
  // AbrirDatos, DuplicadoOK and ClaseOK in that order, each only when the
  // one before passed: a file applied before is refused as such, whatever
  // its class.
  bool AbrirDatosYVerificar(const QString& Ruta, const QString& Clase, bool Avisar);
  // The node the XPath Ruta selects under Contenido; none when nothing
  // matches, the path is not a valid XPath or there is no document.
  pugi::xml_node SeleccionarNodoContenido(const QString& Ruta) const;
  // Registers the file as applied by the session's user. False, with
  // Error(), when it could not be written or another station registered it
  // in the meantime: the caller rolls back what it applied.
  bool RegistrarEnDB();

  QVariant RutaXML() const { return rutaXML_; }
  const QString& Instancia() const { return instancia_; }
  const QString& clase() const { return clase_; }
  const QString& Error() const { return error_; }

 private:
  bool cargar(const QByteArray& contenido);
  bool VerificarEstructura();
  bool registrado(bool* exito = nullptr);

  clsDB& db_;
  QString rutaXML_;
  pugi::xml_document documento_;
  bool cargado_ = false;
  QString instancia_;
  QString clase_;
  QString error_;
};
