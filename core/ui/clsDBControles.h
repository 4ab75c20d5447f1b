#pragma once
#include <QString>

class QWidget;
class clsDB;
class clsRecordset;

// The database object's members that fill or bind widgets. They sit here,
// over the database layer, because that layer has no widgets.
class clsDBControles {
 public:
  explicit clsDBControles(clsDB& db) : db_(db) {}

  // Fills a QComboBox or QListWidget with the column Clave of a query or
  // table (the first column when Clave is empty or not in the source), and
  // the CampoItemData column as item data. With a limit, at most that many
  // entries and no more rows read than that and one; with
  // NoLlenarSiTraspasaLimite and more rows than the limit, none. Asincrono
  // reads the query through LecturaAsincrona, so the windows keep painting.
  // False when the query could not be read (the list is left as it was).
  bool LlenarComboBox_ListBox(const QString& vOrigen, QWidget* C, const QString& Clave = {},
                              bool UsarItemData = false, const QString& CampoItemData = {},
                              bool LimpiarLista = true, bool PosicionarInicial = false,
                              qint32 LimiteListadoLlenar = 0, bool NoLlenarSiTraspasaLimite = false,
                              bool Asincrono = false);
  // A QLineEdit shows the field (empty for a null), its maximum length set
  // to the column's size for text columns.
  void EnlazarCampo_TextBox(QWidget* T, clsRecordset& rs, const QString& F, bool EnBlanco = false);
  // A QLineEdit shows the number formatted with the mask in its "DataField"
  // property; a null shows ValorSiEsNulo, EnBlanco shows zero.
  void EnlazarCampo_TextBox_Numero(QWidget* T, clsRecordset& rs, const QString& F, bool EnBlanco = false,
                                   qint32 ValorSiEsNulo = 0);

 private:
  clsDB& db_;
};
