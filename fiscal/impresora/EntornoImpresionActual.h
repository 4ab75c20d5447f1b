#pragma once

class IEntornoImpresionFiscal;

// The environment of the operation the printer's worker thread is running
// now, for the drivers: the factory creates them without arguments, and a
// driver born inside an operation asks its questions (port warning, retry)
// through that operation's controller. Null outside an operation.
class EntornoImpresionActual {
 public:
  static IEntornoImpresionFiscal* Obtener();

  // Makes `entorno` this thread's current one while the object lives.
  class Alcance {
   public:
    explicit Alcance(IEntornoImpresionFiscal* entorno);
    ~Alcance();
    Alcance(const Alcance&) = delete;
    Alcance& operator=(const Alcance&) = delete;

   private:
    IEntornoImpresionFiscal* anterior_;
  };
};
