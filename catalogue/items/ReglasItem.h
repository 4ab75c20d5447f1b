#pragma once
#include <QString>
#include <QtGlobal>

#include "items/DatosDepartamentoItem.h"

class clsDB;

// The rule check an item passes before it is stored: code, brand,
// department, serial numbers, presentations, size pattern and type, in that
// order; the first rule that refuses ends the check. On the way it settles
// what the save writes: the department data (internal use, tax class), the
// item type and the flags a service or a serialised department forces. It
// shows nothing itself: the card turns a refusal into its message and focus.
class ReglasItem {
 public:
  // Quantity modes of a sales window, by their index in the card's list.
  enum ModoCantidad : qint32 {
    kNumerosEnteros = 0, kPesoBalanza = 1, kUnaPiezaPorRenglon = 2, kPermitirDecimales = 3, kAreaM2 = 4
  };
  static constexpr qint32 kPermisoDepartamentoDEF = 347;
  static constexpr qint32 kPermisoDepartamentoProtegido = 545;

  // What the stored item and its department look like; the card's database
  // by default, a table of cases in the tests.
  class Consultas {
   public:
    virtual ~Consultas() = default;
    virtual DatosDepartamentoItem DatosDepartamento(const QString& idDepartamento) = 0;
    virtual bool DepartamentoBloqueado(const QString& idDepartamento) = 0;
    virtual qint32 CantidadUnidadesItem(const QString& codigo) = 0;
    virtual bool TieneExistenciaSinSeriales(const QString& codigo) = 0;
    virtual bool RequiereSerialesGuardado(const QString& codigo) = 0;
  };
  // The same over a database (the department through IReglasDepartamentoItem).
  class ConsultasDB : public Consultas {
   public:
    explicit ConsultasDB(clsDB& db) : db_(db) {}
    DatosDepartamentoItem DatosDepartamento(const QString& idDepartamento) override;
    bool DepartamentoBloqueado(const QString& idDepartamento) override;
    qint32 CantidadUnidadesItem(const QString& codigo) override;
    bool TieneExistenciaSinSeriales(const QString& codigo) override;
    bool RequiereSerialesGuardado(const QString& codigo) override;

   private:
    clsDB& db_;
  };

  // The card as the check sees it; the settled values come back in it.
  struct Item {
    QString codigo;
    qint32 indiceMarca = -1;  // selected entry of the brand list
    qint32 indiceDepartamento = -1;
    QString departamento;         // the code the department list shows
    QString departamentoCargado;  // as loaded; empty for a new item
    bool agregar = false;
    bool requiereSeriales = false;
    bool inventariar = true;
    qint32 indicePatron = 0;  // 0 "(Normal)"
    qint32 modoCantidad = kNumerosEnteros;
    QString descripcion;
    qint32 tipoItem = 0;
    qint32 patronDesde = 0;
    qint32 patronHasta = 0;
    bool permisoDepartamentoDEF = false;        // right 347
    bool permisoDepartamentoProtegido = false;  // right 545
    QString usuario;
  };

  enum class Aviso {
    Ninguno,          // passed
    Mensaje,          // a warning with one OK button
    ErrorValidacion,  // the framework's validation notice on the control
    Globo,            // the balloon on the description box
    Pitido,           // a beep, no message
  };
  enum class Foco { Ninguno, Marca, Departamento, Descripcion };
  struct Resultado {
    bool aceptado = false;
    Aviso aviso = Aviso::Ninguno;
    Foco foco = Foco::Ninguno;
    QString mensaje;
    // The warning is titled with the card's caption (else the product name,
    // or tituloPropio when given).
    bool tituloCard = false;
    QString tituloPropio;
    DatosDepartamentoItem departamento;
  };

  // Runs the check on the card's values; item carries the settled values
  // back (type, serials, belongs-to-inventory, pattern, tidied description),
  // also when a later rule refuses.
  static Resultado ValidarItem(Item& item, Consultas& consultas);

  // Modes 0 and 2 count whole pieces, which is what serial numbers need.
  static bool ModoCantidadAdmiteSeriales(qint32 modo);
  static QString MensajeModoCantidadSeriales();
  // Line breaks become blanks, then trimmed and upper-cased.
  static QString TidyDescripcion(const QString& texto);
  // The protected-department check; empty when allowed, else its message.
  static QString DepartamentoPermitido(const Item& item, Consultas& consultas);

  // The serials box of a new item follows its department: enabled unless the
  // department fixes it, checked by the department's default. An existing
  // item, or a user who may not edit, gets it disabled and as it was.
  struct EstadoSerial {
    bool habilitado = false;
    bool marcado = false;
  };
  static EstadoSerial SerialesDepartamento(bool permitirEdicion, bool agregar, bool marcadoActual,
                                           const DatosDepartamentoItem& departamento);

  // An item is a service because its department's items are services, and
  // only so: the card tells which it is and, for any other department, how
  // a service is made. A composite item stays composite whatever its
  // department, and gets no hint.
  static QString AyudaTipoPorDepartamento(qint32 tipoItem, const DatosDepartamentoItem& departamento);
};
