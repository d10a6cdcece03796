' Only an abstract class may declare abstract methods.
Class Forma
  Abstract Function area()
End Class
