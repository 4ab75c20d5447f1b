#pragma once
#include <QString>

class IVentanaImportar;

// What a price-list importer offers its review window. The importer reads a
// workbook, matches every row with the item master and keeps, for each row,
// whether it creates a new item, updates an existing one or changes
// nothing; the review window shows the rows by group and calls back for the
// row actions and, when the user proceeds, for the posting itself.
//
// Rows are numbered 1 to NumeroRenglones(). The window never paints rows:
// it asks for each row's texts and group through Renglon().
class IClaseImportar {
 public:
  // A row's group; also the tab it is shown in (Agregar tab 1, Actualizar
  // tab 2, NoProcesar tab 3).
  enum class Estado : int { NoProcesar = 0, Actualizar = 1, Agregar = 2 };

  // The review window's eight columns of one row, as the importer wants
  // them shown (amounts already formatted; empty when not shown).
  struct Renglon {
    int numero = 0;
    QString codigoNuevo;      // "Excel": the code the row creates its item under
    QString codigoExistente;  // "Velmora": the matched item, empty when none
    bool libre = false;       // "Libre": no item uses codigoNuevo
    QString descripcion;      // "Descripción"
    QString costo;            // "Costo"
    QString pvp;              // "PVP"
    QString diferencia;       // "Dif": empty when zero within the currency tolerance
    Estado estado = Estado::NoProcesar;
  };

  // The group a review tab shows (1, 2, 3); any other tab number shows
  // every row.
  static bool PerteneceAPestana(Estado estado, int pestana) {
    switch (pestana) {
      case 1: return estado == Estado::Agregar;
      case 2: return estado == Estado::Actualizar;
      case 3: return estado == Estado::NoProcesar;
      default: return true;
    }
  }
  // "Agregar", "Actualizar", "No procesar".
  static QString TextoAccion(Estado estado) {
    switch (estado) {
      case Estado::Agregar: return QStringLiteral("Agregar");
      case Estado::Actualizar: return QStringLiteral("Actualizar");
      default: return QStringLiteral("No procesar");
    }
  }

  virtual ~IClaseImportar() = default;

  // Posts every row in one transaction; true when it was committed. The
  // importer shows its progress through the window's caption and shows its
  // own closing messages (every question before the transaction opens).
  virtual bool Iniciar(IVentanaImportar& ventana) = 0;
  virtual int NumeroRenglones() const = 0;
  // Rows the last full matching pass found no item for.
  virtual int NumeroNuevos() const = 0;
  // Rows the last full matching pass matched with an item to update.
  virtual int NumeroAsociados() const = 0;
  // Row n (1 to NumeroRenglones()); an empty row with numero 0 outside.
  virtual Renglon RenglonRevision(int n) const = 0;
  // Which of the three row actions apply to row n: link to an existing
  // item, remove the link, set the code of the new item. All false outside
  // 1 to NumeroRenglones().
  virtual void DeterminarAtributosMenu(int n, bool& asociar, bool& quitarAsociacion,
                                       bool& codigoNuevo) = 0;
  // Links row n to the item `codigo`; an empty code removes the link. True
  // when the change was made (the importer shows its own messages).
  virtual bool AsignarItem(int n, const QString& codigo) = 0;
  // Makes `codigo` the code row n creates its new item under.
  virtual bool AsignarNuevoItem(int n, const QString& codigo) = 0;
  // A message the importer has to show the first time a row leaves the
  // visible group after an action, empty when none. The window shows it
  // once and calls MensajeMostrado().
  virtual QString MensajePendiente() const { return {}; }
  virtual void MensajeMostrado() {}
};
