#pragma once
#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include "cfdi/IMotorTimbrado.h"

class clsDB;

// The stamping providers of one company and branch (table MXPAC) beside
// the engine's catalogue, as the provider settings window edits them.
// Passwords are never handed out: a stored one is only known to exist, and
// it is replaced only by a new one typed twice. Stored passwords are sealed
// with the installation key; one still in the old reversible cipher is read
// and sealed again on the next save.
class ProveedoresTimbradoCompania {
 public:
  static constexpr qint32 kPesoPredeterminado = 4;

  struct Entrada {
    qint32 numero = 0;  // in the catalogue, from 1
    DatosProveedorTimbrado datos;
    CamposProveedorTimbrado campos;
    bool almacenado = false;  // has a row
    QString usuario;
    bool tieneClave = false;  // a password is stored
    QString claveNueva;       // typed by the user, both boxes
    QString confirmacion;
    QString rfcCliente;
    QString rfcTI;
    qint32 peso = kPesoPredeterminado;
    bool activo = false;
    bool cambiado = false;

   private:
    friend class ProveedoresTimbradoCompania;
    QString claveAlmacenada;  // sealed (or old cipher) as stored
    bool claveAntigua = false;
  };

  enum class Resultado { Guardado, SinPermiso, ClavesNoCoinciden, Fallo };

  // `permitido` answers whether the user may change the providers (the
  // fiscal printer options' right); by default the security service.
  ProveedoresTimbradoCompania(clsDB& db, QString compania, QString sede,
                              std::function<bool()> permitido = {});

  // The catalogue's providers with the stored rows of the company and
  // branch; rows of numbers the catalogue lacks are left alone. False when
  // the rows cannot be read.
  bool Cargar(const IMotorTimbrado& motor);
  QList<Entrada>& Entradas() { return entradas_; }
  Entrada* PorNumero(qint32 numero);

  // Stores every changed entry in one transaction (an update, else an
  // insert). On ClavesNoCoinciden `entradaConError` is the number of the
  // first entry whose two password boxes differ; nothing is stored then.
  Resultado Guardar(qint32* entradaConError = nullptr);
  QString UltimoError() const { return error_; }

  // A stored password in the clear: sealed here, or in the old reversible
  // cipher (`antigua` says which). Nothing when it opens neither way.
  static std::optional<QString> AbrirClave(const QString& almacenada, bool* antigua = nullptr);

 private:
  clsDB& db_;
  QString compania_;
  QString sede_;
  std::function<bool()> permitido_;
  QList<Entrada> entradas_;
  QString error_;
};
