#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// Gives an existing item a new code and, when asked, a new description,
// brand and department, in one transaction: the key of Items changes with
// one statement (every declared reference follows it), and the tables that
// hold the code without a reference move with it. Either all of it is kept
// or nothing is. Called with the old code as the new one, it re-describes
// the item without renaming it.
//
// The outcome is a number with a text kept in the database
// (ecRenombrarCodigosError): 0 not done, 1 renamed, 2 the old code is no
// item, 3 the new code belongs to another item, 4 the old code is part of a
// composite item.
class clsRenombrarCodigo {
 public:
  // Who orders the rename: a user from the item card, under the rename
  // right, or the web exchange while it applies an answer of a session it
  // has authenticated.
  enum class Origen { Usuario, ServicioWeb };

  static constexpr qint32 kPermisoRenombrar = 265;
  static constexpr qint32 kTipoEvento = 4;

  enum Codigo : qint32 { kNoRealizado = 0, kRenombrado = 1, kNoExiste = 2, kNuevoExiste = 3, kEsComponente = 4 };

  explicit clsRenombrarCodigo(clsDB& db) : db_(db) {}

  void Marca(const QString& v) { marca_ = v; }
  void Departamento(const QString& v) { departamento_ = v; }
  void Descripcion(const QString& v) { descripcion_ = v; }
  void OrigenRenombre(Origen o) { origen_ = o; }
  // Upper-cased, then trimmed.
  void nuevoCodigo(const QString& v) { nuevo_ = v.toUpper().trimmed(); }
  QString nuevoCodigo() const { return nuevo_; }
  void CodigoViejo(const QString& v) { viejo_ = v.toUpper().trimmed(); }
  QString CodigoViejo() const { return viejo_; }

  qint16 CodigoError() const { return static_cast<qint16>(codigoError_); }
  // The text of CodigoError as the database keeps it; "Error General" when
  // it has none.
  QString CodigoErrorString();
  // What stopped a rename of code 0 (the right, the statement or the table
  // that failed); empty otherwise.
  QString DetalleError() const { return detalle_; }

  // True only when the transaction was committed (CodigoError 1).
  bool RenombrarCodigoItem();

 private:
  bool autorizado();
  bool correr(const QString& sql, qint32* afectados = nullptr);
  bool trasladar();

  clsDB& db_;
  QString marca_, departamento_, descripcion_, nuevo_, viejo_;
  Origen origen_ = Origen::Usuario;
  qint32 codigoError_ = kNoRealizado;
  QString detalle_;
};
