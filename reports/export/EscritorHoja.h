#pragma once
#include <map>
#include <vector>

#include <QString>
#include <QVariant>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// Writes the cells of an exported report into a workbook (.xlsx) with
// libxlsxwriter in constant-memory mode: every cell is gathered with its
// value and its look first and written once, a row at a time, when the rows
// above it are settled. Rows are counted from 0 across the whole report; a
// sheet holds 1,048,576 rows, and a longer report goes on in "Hoja2",
// "Hoja3"... each starting again with the rows fixed as the sheet's head
// (title block and header row). Widths are in the layout's units, 15 to a
// pixel. The first failure of the library is kept and ends the writing.
class EscritorHoja {
 public:
  static constexpr int kFilasPorHoja = 1048576;
  static constexpr int kAnchoMoneda = 1600;

  EscritorHoja();
  ~EscritorHoja();
  EscritorHoja(const EscritorHoja&) = delete;
  EscritorHoja& operator=(const EscritorHoja&) = delete;

  // A new workbook at ruta, its first sheet "Hoja"; mascaraMoneda is the
  // number format of money cells.
  bool Abrir(const QString& ruta, const QString& mascaraMoneda);
  // Writes the settled rows and the file; false when anything failed.
  bool Cerrar();
  // Without writing the file (a failed export); the partial file is left
  // for the caller to remove.
  void Descartar();
  bool Fallo() const { return !error_.isEmpty(); }
  QString Error() const { return error_; }
  void FijarError(const QString& error);
  int Hojas() const { return hojas_; }

  // The company (bold), the title (bold) and the filter (its CR LF pairs
  // joined by ". ") from fila on; fila ends two rows below the filter.
  void TitulosHoja(int& fila, const QString& titulo, const QString& compania, const QString& filtro);
  // One header cell: the string of number cadena when it is 1 or more, else
  // titulo; a width of 0 or more is set on the column, and a money column
  // ends kAnchoMoneda wide whatever its width.
  void CeldaEncabezado(int fila, int columna, int cadena, const QString& titulo, int ancho, int alineacion,
                       bool dinero);
  // The header look on the cells 0 to ultimaColumna of the row, written or not.
  void FormatoEncabezado(int fila, int ultimaColumna);
  // One value cell; a null value leaves the cell as it was. With the money
  // flag a number (or a text that is a plain decimal number) becomes a number
  // cell in the money format; any other text stays text without format.
  void CeldaValor(int fila, int columna, const QVariant& valor, int alineacion, bool dinero);
  void AnchoColumna(int columna, int ancho);
  void AnchoMoneda(int columna) { AnchoColumna(columna, kAnchoMoneda); }

  // The rows above fila become this sheet's head, repeated on each new sheet.
  void FijarCabecera(int fila);
  // Writes every gathered row above fila.
  void Asentar(int fila);

 private:
  struct Celda {
    enum class Tipo { Nada, Texto, Numero } tipo = Tipo::Nada;
    QString texto;
    double numero = 0;
    int alineacion = 0;
    bool dinero = false;
    bool encabezado = false;
    bool negrita = false;
  };
  // The cells of a row by column; a cell never touched stays Nada with no look.
  using Fila = std::vector<Celda>;

  Celda& celda(int fila, int columna);
  lxw_format* formato(const Celda& c);
  void escribirFila(lxw_worksheet* hoja, int filaHoja, const Fila& fila);
  void nuevaHoja();
  void anotar(int error);

  lxw_workbook* libro_ = nullptr;
  lxw_worksheet* hoja_ = nullptr;
  QString mascaraMoneda_;
  QString error_;
  std::map<int, Fila> pendientes_;
  std::map<int, Fila> cabecera_;
  std::map<int, int> anchos_;
  std::map<int, lxw_format*> formatos_;
  // The looks of alignments 0 to 3, found without a search.
  static constexpr int kFormatosRapidos = 32;
  lxw_format* rapidos_[kFormatosRapidos] = {};
  int filasCabecera_ = 0;
  int desplazamiento_ = 0;  // report row of the current sheet's row 0
  int asentadas_ = 0;       // report rows below this one are written
  int hojas_ = 0;
};
