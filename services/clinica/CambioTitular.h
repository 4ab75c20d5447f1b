#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// Moves a patient waiting at the reception to another titular customer.
// The patient row goes with everything kept under the pair (its clinical
// histories and its open attentions in the waiting room) in one
// transaction; service orders and sales keep the customer they were
// recorded with. Customer codes are compared without regard to case and
// the patient is written under the code as the customers' table keeps it.
class CambioTitular {
 public:
  enum class Resultado {
    Hecho,
    Caduco,           // the attention is gone, closed, or another station moved the patient first
    NoEnEspera,       // the attention is no longer in the waiting room
    MismoTitular,     // the customer chosen is the present titular
    ClienteNoExiste,  // no customer of that code
    YaTienePaciente,  // the new titular already has a patient of that key
    EnAtencion,       // the patient has another open attention out of the waiting room
    Fallido,          // a statement failed; nothing was written
  };
  // What the change found, for its messages.
  struct Informe {
    QString titularAnterior;
    QString titularNuevo;  // as the customers' table keeps it
    QString paciente;
    qint32 historias = 0;  // history rows moved
    qint32 atenciones = 0; // attention rows moved
  };

  CambioTitular(clsDB& db, QString compania) : db_(db), compania_(std::move(compania)) {}

  static bool MismoCliente(const QString& a, const QString& b);

  // The attention's patient moved to customer `nuevoCliente`; `titularVisto`
  // is the titular the user was asked about: when the attention has
  // another one by now, nothing is moved.
  Resultado Cambiar(qint32 idAtencion, const QString& titularVisto, const QString& nuevoCliente,
                    Informe* informe = nullptr);

  // The message the reception shows for a result; empty for none.
  static QString Mensaje(Resultado r, const Informe& i, const QString& actor);

 private:
  Resultado cuerpo(qint32 idAtencion, const QString& titularVisto, const QString& nuevoCliente, Informe& i);

  clsDB& db_;
  QString compania_;
};
